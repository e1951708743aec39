// The ad owner lookup: the object answer through fetchObject's path into the shared record, as
// IlanlarService::fetchItemUserList stores it.
#include "fuzz_support.h"

#include "ads/IlanlarService.h"
#include "ads/ItemDetails.h"

namespace {

struct Lookup {
    ItemDetails details;
    static Lookup fromJson(const boost::json::value& v)
    {
        ItemDetails::readInto(IlanlarService::itemDetails(), v);
        return Lookup { IlanlarService::itemDetails() };
    }
};

// readInto has no fromJson of its own; the round trip goes through a fresh record.
struct Fresh : ItemDetails {
    static Fresh fromJson(const boost::json::value& v)
    {
        Fresh f;
        ItemDetails::readInto(f, v);
        return f;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Fuzz::Answer in = Fuzz::answer(data, size);
    IlanlarService::itemDetails() = ItemDetails {};
    Lookup got;
    try {
        got = MobileApi::decodeObjectAnswer<Lookup>(in.raw(200));
    } catch (const DecodeError&) {
        return 0;
    }
    Fuzz::check(got.details == IlanlarService::itemDetails(), "the lookup and the shared record differ");
    Fuzz::check(!got.details.picture, "the lookup filled the picture");
    Fresh f;
    static_cast<ItemDetails&>(f) = got.details;
    Fuzz::roundTrips(f);
    return 0;
}
