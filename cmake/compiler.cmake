set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# ccache can only reuse what was built on a precompiled header if that header carries no time stamps.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 ${CCACHE})
endif()

# No contraction into fused multiply-adds: a seed must give the same game at every level of optimisation.
add_compile_options(
    -Wall -Wextra -Werror
    -Wno-invalid-offsetof -Wno-range-loop-construct -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
    -ffp-contract=off -g1 -pthread
    "SHELL:-Xclang -fno-pch-timestamp")
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)
add_link_options(-fuse-ld=lld-19 -pthread)

if(COPPER_ROW_DEBUG)
    set(ENGINE_OPTIMIZATION -O1)
    set(GAME_OPTIMIZATION -O0)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
else()
    # -O2 for the game too: it costs a cold build of the game about as much time as -O1 does (some 480 s of
    # compiler time either way, under three minutes at -j3), and the game runs faster for it.
    set(ENGINE_OPTIMIZATION -O2)
    set(GAME_OPTIMIZATION -O2)
endif()

# Every object is built with libFuzzer's coverage counters, so that the fuzz targets can steer by the parsers' code.
if(COPPER_ROW_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Debian 12's std::stable_sort calls a function that its own library marks as deprecated.
add_compile_options(-Wno-deprecated-declarations)
