#pragma once

#include <boost/json.hpp>

// Write endpoints answer with a JSON number; 1 (also written 1.0) means the write was done.
inline bool isWriteDone(const boost::json::value& answer)
{
    if (answer.is_int64())
        return answer.get_int64() == 1;
    if (answer.is_uint64())
        return answer.get_uint64() == 1;
    return answer.is_double() && answer.get_double() == 1.0;
}
