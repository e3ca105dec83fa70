#include "net/diagnosis_inputs.h"

#include "net/interface_filter.h"
#include "net/system_interfaces.h"
#include "net/system_state.h"

#include <unistd.h>

namespace vistrel::net {

DiagnosisInputs readInterfaceInputs() {
    DiagnosisInputs inputs;
    inputs.interfaces = chooseInterfaces(readNetworkInterfaces(), {});
    inputs.defaultRoute = readDefaultRoute();
    return inputs;
}

DiagnosisInputs readDiagnosisInputs() {
    DiagnosisInputs inputs = readInterfaceInputs();
    readSystemState(inputs, static_cast<int>(getpid()));
    return inputs;
}

} // namespace vistrel::net
