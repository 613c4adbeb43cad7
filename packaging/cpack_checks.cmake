# Read by cpack before it makes each package. Without dpkg-shlibdeps, cpack would make
# a Debian package that lacks its library dependencies and say nothing.
if(CPACK_GENERATOR STREQUAL "DEB")
  find_program(VANTOR_DPKG_SHLIBDEPS dpkg-shlibdeps)
  if(NOT VANTOR_DPKG_SHLIBDEPS)
    message(FATAL_ERROR "dpkg-shlibdeps (Debian package dpkg-dev) is missing: the package would lack its library dependencies")
  endif()
endif()
