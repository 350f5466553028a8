#pragma once

#include <QTest>

#include <memory>
#include <string>

// The key's name as QTest spells it; QTest hands over a string for the caller to free.
inline std::string KeyName(Qt::Key key) { return std::unique_ptr<char[]>(QTest::toString(key)).get(); }
