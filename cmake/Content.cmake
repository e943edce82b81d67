# Bakes content/ into <build>/content and tests/content/ into <build>/test-content, one rule for each file.
add_custom_target(content ALL)

# Calls `rule(<source file> <its path below the content folder> <baked folder> <result variable>)` for each file
# that matches one of the patterns. The rule adds a custom command and sets the variable to that command's output.
function(fablefray_bake name rule)
    set(sources content tests/content)
    set(destinations content test-content)
    foreach(source destination IN ZIP_LISTS sources destinations)
        set(root ${PROJECT_SOURCE_DIR}/${source})
        list(TRANSFORM ARGN PREPEND ${root}/ OUTPUT_VARIABLE patterns)
        file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${root} ${patterns})
        foreach(file IN LISTS files)
            cmake_language(CALL ${rule} ${root}/${file} ${file} ${PROJECT_BINARY_DIR}/${destination} output)
            list(APPEND outputs ${output})
        endforeach()
    endforeach()
    add_custom_target(${name} DEPENDS ${outputs})
    add_dependencies(content ${name})
endfunction()

function(fablefray_copy_rule source relative baked result)
    add_custom_command(OUTPUT ${baked}/${relative} DEPENDS ${source} COMMENT "Copying ${relative}"
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${baked}/${relative})
    set(${result} ${baked}/${relative} PARENT_SCOPE)
endfunction()

fablefray_bake(content_text fablefray_copy_rule scenes/*.yaml templates/*.yaml animations/*.yaml physics.yaml bindings.yaml)
