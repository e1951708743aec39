// Decoding a list answer of each record family through the real decoding path (status rule,
// charset, JSON, records), against Boost.JSON's bare parse of the same bytes. Google Benchmark
// times both; the table at the end gives the median CPU time of each and their ratio.
// Usage: bench_decode [--bytes N] [Google Benchmark flags]; 5 MB answers by default.
#include "bench_report.h"
#include "list_answers.h"

#include <benchmark/benchmark.h>
#include <boost/json.hpp>

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

// Keeps the median CPU time (ms) of every benchmark as Google Benchmark reports it.
class Collector : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> medianMs;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const double perIteration = r.GetAdjustedCPUTime() * multiplier(r.time_unit) * 1e3;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medianMs[r.run_name.function_name] = perIteration;
            else if (r.run_type == Run::RT_Iteration && r.repetitions <= 1)
                medianMs[r.run_name.function_name] = perIteration;
        }
    }

private:
    static double multiplier(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kSecond:
            return 1;
        case benchmark::kMillisecond:
            return 1e-3;
        case benchmark::kMicrosecond:
            return 1e-6;
        case benchmark::kNanosecond:
            return 1e-9;
        }
        return 1;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    qsizetype bytes = 5 * 1024 * 1024;
    std::vector<char*> args { argv[0] };
    bool repetitionsGiven = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--bytes") == 0 && i + 1 < argc)
            bytes = std::atoll(argv[++i]);
        else {
            repetitionsGiven |= std::strncmp(argv[i], "--benchmark_repetitions", 23) == 0;
            args.push_back(argv[i]);
        }
    }
    std::string repetitions = "--benchmark_repetitions=5";
    std::string aggregatesOnly = "--benchmark_report_aggregates_only=true";
    if (!repetitionsGiven) {
        args.push_back(repetitions.data());
        args.push_back(aggregatesOnly.data());
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());

    struct Case {
        const ListAnswers::Family* family;
        std::string name;
        ListAnswers::Answer answer;
    };
    std::vector<Case> cases;
    int failures = 0;
    for (const ListAnswers::Family& family : ListAnswers::families()) {
        Case c { &family, family.name, ListAnswers::answer(family, bytes) };
        // The decoder must take every row, or the figure would time a partial decode.
        qsizetype decoded = -1;
        try {
            decoded = family.decode(c.answer.body);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", family.name, e.what());
        }
        if (decoded != c.answer.rows) {
            std::fprintf(stderr, "%s: decoded %lld of %lld rows\n", family.name, static_cast<long long>(decoded),
                static_cast<long long>(c.answer.rows));
            ++failures;
            continue;
        }
        cases.push_back(std::move(c));
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const QByteArray* body = &cases[i].answer.body;
        benchmark::RegisterBenchmark((cases[i].name + "/bare parse").c_str(), [body](benchmark::State& state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(boost::json::parse(
                    boost::json::string_view(body->constData(), static_cast<std::size_t>(body->size()))));
        })->Unit(benchmark::kMillisecond);
        const ListAnswers::Family* family = cases[i].family;
        benchmark::RegisterBenchmark((cases[i].name + "/decode").c_str(), [body, family](benchmark::State& state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(family->decode(*body));
        })->Unit(benchmark::kMillisecond);
    }
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    BenchReport::Table table("decoding a list answer: the real path against Boost.JSON's bare parse");
    for (const Case& c : cases)
        table.ratio(c.name + " (" + std::to_string(c.answer.rows) + " rows)", collector.medianMs[c.name + "/decode"],
            collector.medianMs[c.name + "/bare parse"], "ms", 2.0);
    table.print(std::to_string(bytes / 1024) + " KB answers, median CPU time");
    return failures ? 1 : 0;
}
