# Where Wine's loader and server are, for the scripts that run Wine (source
# it): Debian keeps both out of PATH, in /usr/lib/wine. A 64-bit prefix's
# loader starts 32-bit programs too; a 32-bit prefix (WINEARCH=win32) has
# only the 32-bit loader. WINE_LOADER and WINE_SERVER name others.
if [ "${WINEARCH:-}" = win32 ]; then
  wine_loader=${WINE_LOADER:-/usr/lib/wine/wine}
else
  wine_loader=${WINE_LOADER:-/usr/lib/wine/wine64}
fi
wine_server=${WINE_SERVER:-/usr/lib/wine/wineserver}
