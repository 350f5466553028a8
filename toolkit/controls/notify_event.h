#pragma once

#include <QObject>

#include <functional>

// Every component is a Qt object; handlers receive the one that sent the event.
using TObject = QObject;
using TNotifyEvent = std::function<void(TObject* sender)>;
