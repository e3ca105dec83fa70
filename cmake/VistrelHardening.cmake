# The hardening of every program and library the project builds, carried by vistrel_options:
# position-independent executables, a stack protector on functions with arrays or addresses of
# locals, stack clash and control-flow protection, a read-only relocation table bound at start,
# and the checked variants of the C library's string and memory functions. The fuzz build ships
# nothing and goes without, for the speed of its runs.
if(VISTREL_FUZZ)
    return()
endif()

include(CheckCXXCompilerFlag)
include(CheckPIESupported)

check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

set(hardening_flags -fstack-protector-strong -fstack-clash-protection -fcf-protection)
foreach(flag IN LISTS hardening_flags)
    string(MAKE_C_IDENTIFIER "VISTREL_HAS${flag}" supported)
    check_cxx_compiler_flag(${flag} ${supported})
    if(${supported})
        target_compile_options(vistrel_options INTERFACE ${flag})
    endif()
endforeach()
target_link_options(vistrel_options INTERFACE LINKER:-z,relro LINKER:-z,now)

# The C library checks buffer sizes only in optimised code, and AddressSanitizer replaces the
# same functions with its own: the sanitizer build goes without. The compiler may define the
# macro itself, hence the undefine first.
if(NOT VISTREL_SANITIZE)
    target_compile_options(vistrel_options INTERFACE
        "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()
