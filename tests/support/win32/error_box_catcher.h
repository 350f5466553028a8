#pragma once

#include "toolkit/system/string.h"

#include <windows.h>

#include <functional>
#include <set>
#include <vector>

// Catches the message boxes that the thread shows while it lives, each once:
// reads it as it opens, hands it to the reader given, if any, then presses
// its OK button, so the code that showed it goes on. Other programs' boxes
// it leaves alone.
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

    // The box's text, by the number both Windows and Wine give it.
    static constexpr int TextId = 0xffff;

    explicit ErrorBoxCatcher(std::function<void(HWND box)> reader = {});
    ~ErrorBoxCatcher();
    ErrorBoxCatcher(const ErrorBoxCatcher&) = delete;
    ErrorBoxCatcher& operator=(const ErrorBoxCatcher&) = delete;

    const std::vector<Box>& Boxes() const { return boxes_; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);
    void Caught(HWND box);

    std::function<void(HWND box)> reader_;
    HHOOK hook_;
    std::vector<Box> boxes_;
    // Those caught that have not gone yet.
    std::set<HWND> open_;
};
