# vorlen_schemas(<name> <folder>)
#
# Makes the library <name> of the classes that protoc generates from a folder's schemas. Each header is included by
# its schema's path: "net/Protobuf/client.pb.h".
function(vorlen_schemas name folder)
    find_program(PROTOC protoc REQUIRED)
    set(generated ${CMAKE_CURRENT_BINARY_DIR}/generated)
    file(MAKE_DIRECTORY ${generated})
    file(GLOB schemas CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.proto)
    list(TRANSFORM schemas REPLACE "(.*)\\.proto" "${generated}/\\1.pb.cc" OUTPUT_VARIABLE sources)
    list(TRANSFORM schemas REPLACE "(.*)\\.proto" "${generated}/\\1.pb.h" OUTPUT_VARIABLE headers)
    add_custom_command(OUTPUT ${sources} ${headers}
        COMMAND ${PROTOC} -I . -I ${CMAKE_SOURCE_DIR}/src --cpp_out=${generated} ${schemas}
        DEPENDS ${schemas}
        WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} SYSTEM PUBLIC ${generated})
    target_link_libraries(${name} PRIVATE Library::protobuf)
endfunction()
