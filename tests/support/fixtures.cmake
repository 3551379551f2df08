# pandello_fixtures: the loopback services (session server, fake web service and its session
# lookup) without GoogleTest, so that the tests (through pandello_testsupport), the driver and
# pandello-localservice share one build of them, also in a Release build without tests.
set(_fixtures ${CMAKE_CURRENT_LIST_DIR})
add_library(pandello_fixtures STATIC
  ${_fixtures}/sessionserver.cpp ${_fixtures}/sessionserver.h
  ${_fixtures}/fakewebservice.cpp ${_fixtures}/fakewebservice.h
  ${_fixtures}/lookupservice.cpp ${_fixtures}/lookupservice.h
  ${_fixtures}/loopback.h)
target_link_libraries(pandello_fixtures PUBLIC pandello_options pandello_runtime pandello_net Qt5::Core)

# pandello_catalogueservice: the web service's request catalogue on a fake web service (no
# GoogleTest), for the tests and the tools that want every request answered.
add_library(pandello_catalogueservice STATIC
  ${_fixtures}/catalogueservice.cpp ${_fixtures}/catalogueservice.h)
target_link_libraries(pandello_catalogueservice PUBLIC pandello_fixtures pandello_config)

# pandello_voiceserver: the loopback voice server (no Qt, no GoogleTest), for the voice library's
# tests and pandello-voiceserver.
if(TARGET pvsdk_protocol)
  add_library(pandello_voiceserver STATIC ${_fixtures}/voiceserver.cpp ${_fixtures}/voiceserver.h)
  target_link_libraries(pandello_voiceserver PUBLIC pvsdk_protocol Threads::Threads)
endif()
