# The system as a library for a Java app, and the minimal Java host that shows its use (docs/embedding.md).
find_package(Java REQUIRED COMPONENTS Development)
include(UseJava)

add_library(embedded SHARED host/embedded/main.cpp)
set_target_properties(embedded PROPERTIES OUTPUT_NAME halcyra)
target_link_libraries(embedded PRIVATE ${modules} curl_backend jni_backend JNI::JNI)

file(GLOB_RECURSE java_sources CONFIGURE_DEPENDS host/embedded/java/*.java)
set(CMAKE_JAVA_COMPILE_FLAGS -encoding UTF-8 -Xlint:all,-path -Werror)
add_jar(java_host SOURCES ${java_sources} OUTPUT_NAME halcyra-host ENTRY_POINT com.ambrel.halcyra.sample.Main)
