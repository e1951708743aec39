// The charset step of every answer: the text the screens see (BodyText::decode) and the bytes the
// list decoders parse (BodyText::toUtf8) must agree, on success and on failure.
#include "fuzz_support.h"

#include "network/body_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Fuzz::Answer in = Fuzz::answer(data, size);

    std::optional<QString> text;
    std::optional<QByteArray> utf8;
    try {
        text = BodyText::decode(in.body, in.contentType);
    } catch (const DecodeError&) {
    }
    try {
        utf8 = BodyText::toUtf8(in.body, in.contentType);
    } catch (const DecodeError&) {
    }

    Fuzz::check(text.has_value() == utf8.has_value(), "decode and toUtf8 disagree on whether the body is valid");
    if (!utf8)
        return 0;
    Fuzz::check(QByteArrayView(*utf8).isValidUtf8(), "toUtf8 gave bytes that are not UTF-8");
    // Compared as bytes: QString::fromUtf8 would drop a byte order mark the body keeps.
    Fuzz::check(text->toUtf8() == *utf8, "toUtf8 and decode give different texts");
    return 0;
}
