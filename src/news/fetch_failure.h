#pragma once

class MessageBar;

namespace NewsFailure {

// The app's words for a list it could not fetch, said once for failures that come together: the
// news page opens three requests at once, and a blog that is down fails them all within moments.
void tell(MessageBar* bar);

} // namespace NewsFailure
