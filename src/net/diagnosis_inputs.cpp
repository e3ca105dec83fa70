/*
 * Gathers the diagnosis inputs from this computer. readInterfaceInputs reads only the interfaces
 * and the default route; readDiagnosisInputs adds the system state on top of those, passing this
 * process's id.
 */
#include "net/diagnosis_inputs.h"

#include "net/interface_filter.h"
#include "net/system_interfaces.h"
#include "net/system_state.h"

#include <unistd.h>

namespace vistrel::net {

DiagnosisInputs readInterfaceInputs(const std::vector<std::string>& restrictTo) {
    DiagnosisInputs inputs;
    inputs.interfaces = chooseInterfaces(readNetworkInterfaces(), restrictTo);
    inputs.defaultRoute = readDefaultRoute();
    return inputs;
}

DiagnosisInputs readDiagnosisInputs(const std::vector<std::string>& restrictTo) {
    DiagnosisInputs inputs = readInterfaceInputs(restrictTo);
    readSystemState(inputs, static_cast<int>(getpid()));
    return inputs;
}

} // namespace vistrel::net
