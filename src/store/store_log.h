#pragma once

#include <QLoggingCategory>

// What goes wrong with the store file: warnings only, and each kind of trouble once.
Q_DECLARE_LOGGING_CATEGORY(storeLog)
