// The phone field's mask: whatever is typed, the masked text has the mask's shape, keeps the first
// ten ASCII digits in order, and masking it again changes nothing.
#include "fuzz_support.h"

#include "accounts/phone_mask.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString typed = Fuzz::utf16(data, size);
    const QString masked = PhoneMask::apply(typed);

    static const QString shape = QStringLiteral("(999) 999-9999");
    Fuzz::check(masked.size() <= shape.size(), "the masked text is longer than the mask");
    for (qsizetype i = 0; i < masked.size(); ++i) {
        if (shape[i] == u'9')
            Fuzz::check(masked[i] >= u'0' && masked[i] <= u'9', "a digit place holds something else");
        else
            Fuzz::check(masked[i] == shape[i], "a literal of the mask is missing");
    }
    Fuzz::check(masked.isEmpty() || shape[masked.size() - 1] == u'9', "the masked text ends in a literal");

    QString digits;
    for (const QChar c : typed)
        if (c >= u'0' && c <= u'9' && digits.size() < 10)
            digits += c;
    Fuzz::check(PhoneMask::digits(masked) == digits, "the saved form is not the first ten digits typed");
    Fuzz::check(PhoneMask::apply(masked) == masked, "masking twice changes the text");
    return 0;
}
