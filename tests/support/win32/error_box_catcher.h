#pragma once

#include "toolkit/system/string.h"

#include <windows.h>

#include <vector>

// Catches the message boxes that the thread shows while it lives: reads each
// as it opens, then presses its OK button, so the code that showed it goes on.
class ErrorBoxCatcher {
public:
    struct Box {
        String text;
        String caption;
        bool stopIcon;
        std::vector<String> buttons;
        // Whether its owner took no input while it showed.
        bool ownerDisabled;
        HWND owner;
    };

    ErrorBoxCatcher();
    ~ErrorBoxCatcher();
    ErrorBoxCatcher(const ErrorBoxCatcher&) = delete;
    ErrorBoxCatcher& operator=(const ErrorBoxCatcher&) = delete;

    const std::vector<Box>& Boxes() const { return boxes_; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);
    void Caught(HWND box);

    HHOOK hook_;
    std::vector<Box> boxes_;
};
