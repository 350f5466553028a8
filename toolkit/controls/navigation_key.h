#pragma once

// The keys that move within a control, by what they are, whatever the
// platform calls them.
enum class TNavigationKey { Left, Right, Up, Down, PageUp, PageDown, Home, End };
