# tl_build_flags carries the warning level, the Qt defines and the product constants for every
# target of the project; every library, program, test and tool links it.
add_library(tl_build_flags INTERFACE)
target_compile_options(tl_build_flags INTERFACE -Wall -Wextra -Werror)
target_compile_definitions(tl_build_flags INTERFACE
    QT_NO_FOREACH
    QT_DISABLE_DEPRECATED_BEFORE=0x050F00
    QT_MESSAGELOGCONTEXT
    TL_FAMILY_VENDOR_ID=${TL_FAMILY_VENDOR_ID}
    TL_ORGANIZATION_NAME="${TL_ORGANIZATION_NAME}"
    TL_APPLICATION_NAME="${TL_APPLICATION_NAME}"
    TL_VERSION_STRING="${PROJECT_VERSION}")
target_include_directories(tl_build_flags INTERFACE ${CMAKE_SOURCE_DIR})

if(TL_SANITIZE STREQUAL "address")
    # float-cast-overflow and float-divide-by-zero are not part of "undefined" by default; the pen
    # mapping converts doubles to integers and divides by configured sizes.
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow,float-divide-by-zero -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined,float-cast-overflow,float-divide-by-zero)
    add_link_options(-fsanitize=address,undefined,float-cast-overflow,float-divide-by-zero)
elseif(TL_SANITIZE STREQUAL "thread")
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
elseif(NOT TL_SANITIZE STREQUAL "")
    message(FATAL_ERROR "TL_SANITIZE must be empty, 'address' or 'thread'")
endif()

if(TL_BUILD_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "The fuzz harnesses need clang (CXX=clang++)")
    endif()
    # Libraries get coverage instrumentation; the harnesses add the fuzzer main.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# tl_add_library(<name> [LIBS ...]): one library per folder from every .cpp/.h in it.
function(tl_add_library name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_library(${name} STATIC ${_srcs})
    target_link_libraries(${name} PUBLIC tl_build_flags ${ARG_LIBS})
endfunction()
