# Read by cpack before it packages: the package names a real maintainer, given as
# -DSUMORA_OPIEKUN_PAKIETU="Name <address>" when configuring or
# cpack -D CPACK_PACKAGE_CONTACT="Name <address>".
set(sumora_opiekun "${CPACK_DEBIAN_PACKAGE_MAINTAINER}")
if(sumora_opiekun STREQUAL "")
  set(sumora_opiekun "${CPACK_PACKAGE_CONTACT}")
endif()
if(NOT sumora_opiekun MATCHES "^[^<>@]*[^<>@ ] <[^<>@ ]+@[^<>@ ]+\\.[^<>@ .]+>$")
  message(FATAL_ERROR "The package needs its maintainer as \"Name <address>\", not \"${sumora_opiekun}\": "
                      "configure with -DSUMORA_OPIEKUN_PAKIETU=\"Name <address>\" "
                      "or run cpack -D CPACK_PACKAGE_CONTACT=\"Name <address>\".")
endif()
