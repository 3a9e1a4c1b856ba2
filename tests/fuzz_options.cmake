# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# What every fuzz target is built with: clang's libFuzzer, with the address and
# undefined-behaviour sanitizers, which stop at the first fault.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzz targets need clang (libFuzzer); set CMAKE_CXX_COMPILER=clang++")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(source_root ${CMAKE_CURRENT_LIST_DIR}/..)

add_compile_options(-Wall -Wextra -Wpedantic -g -O1 -fsanitize=fuzzer,address,undefined
                    -fno-sanitize-recover=undefined)
add_link_options(-fsanitize=fuzzer,address,undefined)
