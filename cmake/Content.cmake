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
    set_property(GLOBAL APPEND PROPERTY fablefray_baked ${outputs})
endfunction()

# Removes what was baked from a file that has since been deleted or renamed, since the game and the tests load every
# file in the baked folders. Deleting a source file reconfigures, as the lists above are globbed, so this runs then.
# A baked file may bring more beside it, which share its name: pages (`forest.png`, `dragon@blue.png`), clips in a
# folder (`dragon/roar.flac`) or a stream (`forest.ogg`).
function(fablefray_remove_stale_content)
    get_property(baked GLOBAL PROPERTY fablefray_baked)
    set(stems)
    foreach(file IN LISTS baked)
        cmake_path(REMOVE_EXTENSION file LAST_ONLY OUTPUT_VARIABLE stem)
        list(APPEND stems ${stem})
    endforeach()
    file(GLOB_RECURSE present ${PROJECT_BINARY_DIR}/content/* ${PROJECT_BINARY_DIR}/test-content/*)
    foreach(file IN LISTS present)
        cmake_path(REMOVE_EXTENSION file LAST_ONLY OUTPUT_VARIABLE stem)
        string(REGEX REPLACE "@[^/]*$" "" page_of ${file})
        cmake_path(GET file PARENT_PATH folder)
        if(NOT stem IN_LIST stems AND NOT page_of IN_LIST stems AND NOT folder IN_LIST stems)
            message(STATUS "Removing ${file}, whose source is gone")
            file(REMOVE ${file})
        endif()
    endforeach()
endfunction()

function(fablefray_copy_rule source relative baked result)
    add_custom_command(OUTPUT ${baked}/${relative} DEPENDS ${source} COMMENT "Copying ${relative}"
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${baked}/${relative})
    set(${result} ${baked}/${relative} PARENT_SCOPE)
endfunction()

fablefray_bake(content_text fablefray_copy_rule scenes/*.yaml templates/*.yaml animations/*.yaml physics.yaml bindings.yaml services.yaml
    pages/*.html)
