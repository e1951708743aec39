// The sign-up answer as signUp() reads it.
#include "fuzz_support.h"

#include "accounts/AuthService.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Fuzz::Answer in = Fuzz::answer(data, size);
    try {
        const SignUpResponseModel m = AuthService::signUpAnswer(in.raw(200).text());
        // userData is kept as it came: it must write out and read back unchanged.
        const std::string written = boost::json::serialize(m.userData);
        Fuzz::check(boost::json::parse(written) == m.userData, "userData does not survive a write and a read");
    } catch (const DecodeError&) {
    }
    return 0;
}
