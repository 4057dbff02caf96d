# The Debian package of what the install rules put in place (scripts/package builds it):
# /usr/bin, /usr/share/doorsworth and the desktop files, with its library dependencies worked
# out by dpkg-shlibdeps, so `apt install ./doorsworth_VERSION_ARCH.deb` pulls them in.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME doorsworth)
set(CPACK_PACKAGE_VENDOR "The Doorsworth developers")
# .invalid: the package names no mailbox that anyone reads.
set(CPACK_PACKAGE_CONTACT "The Doorsworth developers <doorsworth@doorsworth.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "memory game: lead Didoz through a haunted mansion")
# One paragraph, its lines as dpkg shows them (CPack indents each).
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Didoz walks through the rooms of a haunted mansion. Every room has a left and"
  "a right door, and only one of them leads on: the other shows him a scare and"
  "sends him back to the first room of the floor, so the player must remember"
  "the whole path. Floors end in boss fights; there is an endless mode and timed"
  "challenges. Keyboard, mouse, touch and gamepad controls, in six languages.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/doorsworth/doorsworth)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
