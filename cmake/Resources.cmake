# The programs look for their files in "resources" and "generated" beside their own folder.
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/Resources ${CMAKE_BINARY_DIR}/resources SYMBOLIC)

file(GLOB generators CONFIGURE_DEPENDS tools/art/make_*.py)
file(GLOB_RECURSE drawing_modules CONFIGURE_DEPENDS tools/art/*.py)
list(FILTER drawing_modules EXCLUDE REGEX "/make_[^/]*$")

set(stamps)
foreach(generator IN LISTS generators)
    cmake_path(GET generator STEM name)
    set(stamp ${CMAKE_BINARY_DIR}/generated/${name}.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND Python3::Interpreter -B ${generator} ${CMAKE_BINARY_DIR}/generated/art
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${generator} ${drawing_modules}
        COMMENT "Drawing with ${name}.py")
    list(APPEND stamps ${stamp})
endforeach()
add_custom_target(art ALL DEPENDS ${stamps})
