# Compiles through ccache when it is installed (the scripts install it). Its cache stays in the
# user's cache directory (ccache's default, or CCACHE_DIR), outside every clone, so that a fresh
# clone, another build tree and the next CI run reuse what an earlier one compiled. Paths inside
# the source tree are hashed relative to it (base_dir) and the build directory is left out of
# the hash (hash_dir), so the place of the clone does not matter; the sloppiness lets
# precompiled headers be cached. A cold cache only costs the compile it would cost anyway.
option(VISTREL_CCACHE "Compile through ccache when it is installed" ON)
find_program(VISTREL_CCACHE_PROGRAM ccache)
if(VISTREL_CCACHE AND VISTREL_CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
        CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${VISTREL_CCACHE_PROGRAM})
endif()
