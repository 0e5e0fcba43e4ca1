# The family's USB vendor id: the tablets, the hot-plug filter, the virtual input device and the
# all-monitors identity all use this one value. It is defined here and nowhere else.
set(TL_FAMILY_VENDOR_ID 0x3A7C)

set(TL_ORGANIZATION_NAME "TALVO")
set(TL_APPLICATION_NAME "TLTablet")
