# The Debian package: cpack -G DEB in the build folder. Library dependencies are read off the
# binaries; what the game loads at run time without linking it is named here.
set(CPACK_PACKAGE_NAME kiepura)
set(CPACK_PACKAGE_VENDOR "Kuurasoft")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Finnish word-puzzle game with a prize wheel for three players")
set(CPACK_PACKAGE_DESCRIPTION "Kiepura 2001 is a Finnish word-puzzle game for three players at one computer,
humans or computer players at three levels. The players spin a prize wheel,
call consonants, buy vowels and solve the hidden phrase on the letter board.
The game is in Finnish and comes with puzzles on a dozen topics and an editor
for adding more.")
set(CPACK_PACKAGE_CONTACT "Kuurasoft <kiepura@kuurasoft.fi>")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.kuurasoft.fi/kiepura/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The faces behind "Courier New" and "Arial" and Qt's window system plugins. The sound module plays
# its waves through Qt Multimedia's PulseAudio output (libpulse comes with libqt6multimedia6), so
# a PulseAudio-speaking sound server is recommended; without one the game is silent and says so.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pipewire-pulse | pulseaudio")
include(CPack)
