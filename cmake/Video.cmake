# The sample start video is made during the build by scripts/make-video (the ffmpeg tool) into
# <build>/content/video, beside the executables: a few seconds of a moving test picture with a
# tone, small enough to decode in tests. Nothing is downloaded or committed. The game resolves a
# video path without a scheme against <build>/content.
set(TILEFALL_BUILD_CONTENT_DIR ${CMAKE_BINARY_DIR}/content)
set(TILEFALL_SAMPLE_VIDEO ${TILEFALL_BUILD_CONTENT_DIR}/video/tilefall-sample.mp4)
find_program(TILEFALL_FFMPEG ffmpeg)
if(TILEFALL_FFMPEG)
  add_custom_command(
    OUTPUT ${TILEFALL_SAMPLE_VIDEO}
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/make-video ${TILEFALL_FFMPEG} ${TILEFALL_SAMPLE_VIDEO}
    DEPENDS ${CMAKE_SOURCE_DIR}/scripts/make-video
    COMMENT "Making the sample video with ffmpeg"
    VERBATIM)
  add_custom_target(tilefall_video ALL DEPENDS ${TILEFALL_SAMPLE_VIDEO})
else()
  message(WARNING "ffmpeg not found (apt-get install ffmpeg): no sample video is made")
endif()
add_compile_definitions(TILEFALL_BUILD_CONTENT_DIR="${TILEFALL_BUILD_CONTENT_DIR}")
