/*
 * Defines the logging category that all the store's warnings go to.
 */
#include "store/store_log.h"

Q_LOGGING_CATEGORY(storeLog, "kalvena.store")
