#pragma once

#include <QDateTime>

// What a list request last answered, decoded, and when that answer came.
template <typename Records> struct Kept {
    Records records;
    QDateTime receivedAt; // UTC
};
