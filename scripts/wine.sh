# Where Wine's loader and server are, for the scripts that run Wine (source
# it): Debian keeps both out of PATH, in /usr/lib/wine. WINE_LOADER and
# WINE_SERVER name others.
wine_loader=${WINE_LOADER:-/usr/lib/wine/wine64}
wine_server=${WINE_SERVER:-/usr/lib/wine/wineserver}
