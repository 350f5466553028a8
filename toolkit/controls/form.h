#pragma once

#include "toolkit/controls/layout_scale.h"
#include "toolkit/controls/notify_event.h"

#include <QMainWindow>
#include <QRect>
#include <QString>

class QScrollArea;
class TMainMenu;

// A top-level window with a menu bar over a client area that scrolls
// automatically when it is smaller than the controls placed on it.
class TForm : public QMainWindow {
public:
    TNotifyEvent OnCreate;
    // Every change of the client area's size once the form is complete,
    // the first when the window is first shown.
    TNotifyEvent OnResize;

    TForm();

    // The client area's width in device pixels, less the vertical scroll bar when that shows.
    int ClientWidth() const;
    // Resizes the window so that its client area is this wide, or as near as
    // the device-pixel ratio lets it come.
    void SetClientWidth(int width);

    // The outer bounds in device pixels, frame, caption and menu bar included.
    void SetBounds(int left, int top, int width, int height);
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    // The font of the form and its controls, its height given for the layout's screen.
    void SetFont(const QString& family, int pixelHeight);
    void SetMenu(TMainMenu* menu);
    void Close() { close(); }

    // The parent of the form's controls.
    QWidget* ClientArea() const { return client_; }
    const TLayoutScale& Scale() const { return scale_; }

    // Called once the form and all its components are built: fixes the
    // scroll range to the controls and runs OnCreate.
    void Complete();

protected:
    template <class Form>
    TNotifyEvent Bind(void (Form::*handler)(TObject*)) {
        Form* form = static_cast<Form*>(this);
        return [form, handler](TObject* sender) { (form->*handler)(sender); };
    }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    TLayoutScale scale_;
    QScrollArea* scroller_;
    QWidget* client_;
    QRect outerBounds_;
    bool complete_ = false;
    bool shown_ = false;
};
