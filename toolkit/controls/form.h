#pragma once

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

    // The client area's width, less the vertical scroll bar when that shows.
    int ClientWidth() const;
    // Resizes the window so that its client area is this wide.
    void SetClientWidth(int width);

    // The outer bounds, frame, caption and menu bar included, as the layout gives them.
    void SetBounds(int left, int top, int width, int height);
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    void SetMenu(TMainMenu* menu);
    void Close() { close(); }

    // The parent of the form's controls.
    QWidget* ClientArea() const { return client_; }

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
    QScrollArea* scroller_;
    QWidget* client_;
    QRect outerBounds_;
    bool complete_ = false;
    bool shown_ = false;
};
