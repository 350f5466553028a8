#pragma once

#include <functional>

// Runs the action, then handles the events it left waiting, and says how
// often the main form's picture was repainted meanwhile: painted on Qt and
// Win32; on the web, where frames come only in a browser, asked to be.
int PictureRepaintsAfter(const std::function<void()>& action);
