# Headers that nearly every source needs and that never change.
set(VORLEN_COMMON_HEADERS
    <algorithm> <array> <atomic> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex> <optional>
    <set> <span> <string> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Lists every C++ source below a folder, so that adding a file edits no list.
function(vorlen_sources result folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "EXCEPT" "")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "/${arg_EXCEPT}/")
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Replaces a list of sources by files that each include several of one folder. Most of the time that a small source
# takes goes into its headers, so this makes a build several times faster. The price: within a folder, names in unnamed
# namespaces must differ.
function(vorlen_combine list)
    set(folders "")
    foreach(source ${${list}})
        cmake_path(NORMAL_PATH source)
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(RELATIVE_PATH folder)
        string(MAKE_C_IDENTIFIER ${folder} folder)
        list(APPEND folders ${folder})
        list(APPEND sources_in_${folder} ${source})
    endforeach()
    list(REMOVE_DUPLICATES folders)

    set(groups "")
    foreach(folder ${folders})
        list(LENGTH sources_in_${folder} count)
        foreach(source ${sources_in_${folder}})
            # By name rather than by place, so that a new file changes one group only.
            cmake_path(GET source FILENAME name)
            string(MD5 digest ${name})
            string(SUBSTRING ${digest} 0 4 digest)
            math(EXPR index "0x${digest} % (${count} / 14 + 1)")
            cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
            string(APPEND text_of_${folder}_${index} "#include \"${source}\"\n")
            list(APPEND groups ${folder}_${index})
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES groups)

    set(combined "")
    foreach(group ${groups})
        file(CONFIGURE OUTPUT ${group}.cpp CONTENT "${text_of_${group}}")
        list(APPEND combined ${CMAKE_CURRENT_BINARY_DIR}/${group}.cpp)
    endforeach()
    set(${list} ${combined} PARENT_SCOPE)
endfunction()

# Makes the target `name`, which precompiles the headers that the further arguments name.
function(vorlen_precompile name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
    target_link_libraries(${name} PRIVATE Library::fmt)
endfunction()

# vorlen_layer(<name> <folder> [EXCEPT <sub-folder>] [USES <layers>] [LIBRARIES <third-party targets>])
#
# A layer hands its object files straight to the programs that link it. From an archive the linker would drop the
# components that only content names.
function(vorlen_layer name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "EXCEPT" "USES;LIBRARIES")
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${arg_USES} Library::fmt Threads::Threads)
    foreach(library ${arg_LIBRARIES})
        target_link_libraries(${name} INTERFACE $<LINK_ONLY:${library}>)
    endforeach()

    vorlen_sources(sources ${folder} EXCEPT "${arg_EXCEPT}")
    if(sources)
        vorlen_combine(sources)
        add_library(${name}_objects OBJECT ${sources})
        target_include_directories(${name}_objects PRIVATE ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(${name}_objects PRIVATE ${arg_USES} ${arg_LIBRARIES} Library::fmt)
        target_precompile_headers(${name}_objects REUSE_FROM precompiled)
        target_link_libraries(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects>)
    endif()

    set(visible ${folder})
    foreach(used ${arg_USES})
        get_property(folders GLOBAL PROPERTY visible_from_${used})
        list(APPEND visible ${folders})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    set_property(GLOBAL PROPERTY visible_from_${name} ${visible})
    list(JOIN visible " " row)
    set_property(GLOBAL APPEND_STRING PROPERTY layer_table "${row}\n")
endfunction()

# Fails the build when a file includes a header of a layer that its own layer does not use.
function(vorlen_check_layers)
    get_property(table GLOBAL PROPERTY layer_table)
    file(CONFIGURE OUTPUT layers.txt CONTENT "${table}")
    add_custom_target(check_layers ALL
        COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-layers.sh ${CMAKE_CURRENT_BINARY_DIR}/layers.txt
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()
