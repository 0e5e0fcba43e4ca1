# Where an install puts things, relative to its prefix (GNUInstallDirs): the programs in one private
# folder, the data they share (resource file, shipped model files) in the data folder. Included
# before the libraries, which compile the relative path from the one to the other in, so an
# installed program finds its data from its own location under any prefix. The private folder is
# lib/tltablet under every prefix (one driver per system, as with other private programs); only the
# Wintab library goes to the (multiarch) library folder.
include(GNUInstallDirs)
set(TL_INSTALL_PKGDIR lib/tltablet)
set(TL_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/tltablet)
file(RELATIVE_PATH TL_DATA_FROM_PROGRAM "/${TL_INSTALL_PKGDIR}" "/${TL_INSTALL_DATADIR}")
