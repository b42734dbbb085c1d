# One object library of all the sources below src/<name>. Objects are never dropped by the linker,
# so components, panels and red dots can register themselves.
function(zelqor_folder name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        return()
    endif()
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PRIVATE dependencies)
    target_precompile_headers(${name} REUSE_FROM prelude)
    target_link_libraries(client INTERFACE $<TARGET_OBJECTS:${name}>)
    add_dependencies(client ${name})
endfunction()
