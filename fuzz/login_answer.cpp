// The login answer as login() reads it, for each status that reaches the decoder.
#include "fuzz_support.h"

#include "accounts/AuthService.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Fuzz::Answer in = Fuzz::answer(data, size);
    for (const int status : { 200, 400, 404 }) {
        try {
            const LoginResponseModel m = AuthService::loginAnswer(status, in.raw(status).text());
            Fuzz::roundTrips(m.user);
        } catch (const DecodeError&) {
        }
    }
    return 0;
}
