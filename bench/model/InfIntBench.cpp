// InfInt against GMP (mpz_t) and Boost.Multiprecision (cpp_int), one
// operation per iteration, on game-size values (1 to 4 limbs of 10^9:
// balances, prices, productions) and on 40-limb values. Benchmarks are named
// "<operation>/<limbs>/<library>"; ratios.sh turns a run into a table.

#include "model/InfInt.h"

#include <benchmark/benchmark.h>
#include <boost/multiprecision/cpp_int.hpp>
#include <gmp.h>

#include <array>
#include <random>
#include <string>

namespace {

// Registers the same eight operations for each library and operand size, then runs them. Each
// library is wrapped in a struct of static functions with matching signatures, so registerAll and
// runBinary are written once as templates. When a benchmark runs, makeTexts generates decimal
// texts seeded by the limb count, Operands parses them before timing starts, and the loop walks
// the pool by index, so all libraries work on the same numbers.
constexpr std::size_t kPoolSize = 16; // values cycled through, so no branch learns one value
constexpr int kSizes[] = {1, 2, 4, 40};

// Positive decimal text of exactly `limbs` limbs of 10^9.
std::string randomText(std::mt19937& engine, int limbs) {
    std::uniform_int_distribution<int> limb(0, 999999999);
    // The leading limb starts at 1, which keeps the limb count exact and the value above zero, so
    // a text made here can serve as a divisor.
    std::string text = std::to_string(std::uniform_int_distribution<int>(1, 999999999)(engine));
    for (int i = 1; i < limbs; ++i) {
        const std::string digits = std::to_string(limb(engine));
        // Lower limbs are padded to nine digits: 42 becomes 000000042. Without the zeros the
        // number would come out shorter than the requested limb count.
        text += std::string(9 - digits.size(), '0') + digits;
    }
    return text;
}

struct Texts {
    std::array<std::string, kPoolSize> a, b, numerator, divisor;
    std::array<int, kPoolSize> factor;
};

Texts makeTexts(int limbs) {
    // Seeded by size alone, so every benchmark of one size rebuilds identical texts, whichever
    // library it measures.
    std::mt19937 engine(static_cast<unsigned>(limbs));
    Texts texts;
    for (std::size_t i = 0; i < kPoolSize; ++i) {
        texts.a[i] = randomText(engine, limbs);
        texts.b[i] = randomText(engine, limbs);
        texts.numerator[i] = randomText(engine, limbs);
        // Half the numerator's limbs, rounded up: 1, 1, 2 and 20 for sizes 1, 2, 4 and 40. From 2
        // limbs up the numerator is always the larger; at 1 limb it may be smaller, giving a
        // quotient of 0.
        texts.divisor[i] = randomText(engine, (limbs + 1) / 2);
        // Fits one limb and an int, and starts at 2 so that no product is a trivial one by 0 or 1.
        texts.factor[i] = std::uniform_int_distribution<int>(2, 999999999)(engine);
    }
    return texts;
}

// [SECTION] The three libraries behind one interface

struct InfIntLib {
    using Value = InfInt;
    static constexpr const char* kName = "InfInt";
    static void set(Value& v, const std::string& text) { v.fromString(text); }
    // Straight into the destination, as GMP writes its results.
    static void add(Value& r, const Value& a, const Value& b) { InfInt::sumInto(r, a, b); }
    // The operands are drawn independently, so the difference may be negative.
    static void subtract(Value& r, const Value& a, const Value& b) { r = a - b; }
    static void multiplyInt(Value& r, const Value& a, int n) { InfInt::productInto(r, a, n); }
    static void multiply(Value& r, const Value& a, const Value& b) { InfInt::productInto(r, a, b); }
    static void divide(Value& r, const Value& a, const Value& b) { r = a / b; }
    static bool less(const Value& a, const Value& b) { return a < b; }
    static void print(std::string& out, const Value& v) { out = v.toString(); }
};

// Owns one mpz_t, pairing mpz_init with mpz_clear. Copying is deleted because a memberwise copy
// would share the limb pointer and both destructors would free it.
class GmpValue {
public:
    GmpValue() { mpz_init(value_); }
    ~GmpValue() { mpz_clear(value_); }
    GmpValue(const GmpValue&) = delete;
    GmpValue& operator=(const GmpValue&) = delete;
    mpz_ptr get() { return value_; }
    // A const value yields GMP's read-only pointer type, so operands can be passed as inputs but
    // not as a destination.
    mpz_srcptr get() const { return value_; }

private:
    mpz_t value_;
};

struct GmpLib {
    using Value = GmpValue;
    static constexpr const char* kName = "gmp";
    static void set(Value& v, const std::string& text) { mpz_set_str(v.get(), text.c_str(), 10); }
    static void add(Value& r, const Value& a, const Value& b) { mpz_add(r.get(), a.get(), b.get()); }
    static void subtract(Value& r, const Value& a, const Value& b) { mpz_sub(r.get(), a.get(), b.get()); }
    static void multiplyInt(Value& r, const Value& a, int n) { mpz_mul_si(r.get(), a.get(), n); }
    static void multiply(Value& r, const Value& a, const Value& b) { mpz_mul(r.get(), a.get(), b.get()); }
    static void divide(Value& r, const Value& a, const Value& b) { mpz_tdiv_q(r.get(), a.get(), b.get()); }
    static bool less(const Value& a, const Value& b) { return mpz_cmp(a.get(), b.get()) < 0; }
    // Into a reused string: GMP writes into the caller's buffer.
    static void print(std::string& out, const Value& v) {
        // mpz_sizeinbase gives the digit count or one more; the extra 2 leave room for a minus
        // sign and the terminating null that mpz_get_str writes. The string keeps this size, so
        // its length is not the digit count.
        out.resize(mpz_sizeinbase(v.get(), 10) + 2);
        mpz_get_str(out.data(), 10, v.get());
    }
};

struct CppIntLib {
    using Value = boost::multiprecision::cpp_int;
    static constexpr const char* kName = "cpp_int";
    static void set(Value& v, const std::string& text) { v = Value(text); }
    // cpp_int's operators build expression templates, so the sum is evaluated into r at the
    // assignment.
    static void add(Value& r, const Value& a, const Value& b) { r = a + b; }
    static void subtract(Value& r, const Value& a, const Value& b) { r = a - b; }
    static void multiplyInt(Value& r, const Value& a, int n) { r = a * n; }
    static void multiply(Value& r, const Value& a, const Value& b) { r = a * b; }
    static void divide(Value& r, const Value& a, const Value& b) { r = a / b; }
    static bool less(const Value& a, const Value& b) { return a < b; }
    static void print(std::string& out, const Value& v) { out = v.str(); }
};

// Values are default-constructed and then set in place, which lets the arrays hold GmpValue
// although it cannot be copied.
template <typename Lib>
struct Operands {
    explicit Operands(const Texts& texts) {
        for (std::size_t i = 0; i < kPoolSize; ++i) {
            Lib::set(a[i], texts.a[i]);
            Lib::set(b[i], texts.b[i]);
            Lib::set(numerator[i], texts.numerator[i]);
            Lib::set(divisor[i], texts.divisor[i]);
        }
    }
    std::array<typename Lib::Value, kPoolSize> a, b, numerator, divisor;
};

// [SECTION] Operations

template <typename Lib, typename Step>
void runBinary(benchmark::State& state, int limbs, Step step) {
    const Texts texts = makeTexts(limbs);
    const Operands<Lib> operands(texts);
    // Lives outside the loop, so a library can reuse the destination's storage from one iteration
    // to the next.
    typename Lib::Value result;
    std::size_t i = 0;
    for (auto _ : state) {
        step(result, operands, texts, i);
        benchmark::DoNotOptimize(result);
        i = (i + 1) % kPoolSize;
    }
}

template <typename Lib>
void registerAll(int limbs) {
    using Ops = Operands<Lib>;
    using Value = typename Lib::Value;
    // For 4 limbs and GMP this is "/4/gmp", giving names such as "add/4/gmp".
    const std::string suffix = "/" + std::to_string(limbs) + "/" + Lib::kName;
    auto add = [limbs](auto fn, const char* op, const std::string& tail) {
        // limbs and fn are captured by value because the benchmark runs long after registerAll has
        // returned.
        benchmark::RegisterBenchmark((op + tail).c_str(), [limbs, fn](benchmark::State& state) {
            runBinary<Lib>(state, limbs, fn);
        });
    };
    add([](Value& r, const Ops& o, const Texts&, std::size_t i) { Lib::add(r, o.a[i], o.b[i]); }, "add", suffix);
    add([](Value& r, const Ops& o, const Texts&, std::size_t i) { Lib::subtract(r, o.a[i], o.b[i]); }, "subtract", suffix);
    add([](Value& r, const Ops& o, const Texts& t, std::size_t i) { Lib::multiplyInt(r, o.a[i], t.factor[i]); },
        "multiply_int", suffix);
    add([](Value& r, const Ops& o, const Texts&, std::size_t i) { Lib::multiply(r, o.a[i], o.b[i]); }, "multiply", suffix);
    add([](Value& r, const Ops& o, const Texts&, std::size_t i) { Lib::divide(r, o.numerator[i], o.divisor[i]); },
        "divide", suffix);
    // Parsing is the measured step here, so it reads the text itself and ignores the operands
    // already parsed.
    add([](Value& r, const Ops&, const Texts& t, std::size_t i) { Lib::set(r, t.a[i]); }, "parse", suffix);

    // Registered separately, as is print below, because neither writes its result to a Value as
    // the step of runBinary does.
    benchmark::RegisterBenchmark(("compare" + suffix).c_str(), [limbs](benchmark::State& state) {
        const Texts texts = makeTexts(limbs);
        const Ops operands(texts);
        std::size_t i = 0;
        for (auto _ : state) {
            benchmark::DoNotOptimize(Lib::less(operands.a[i], operands.b[i]));
            i = (i + 1) % kPoolSize;
        }
    });
    benchmark::RegisterBenchmark(("print" + suffix).c_str(), [limbs](benchmark::State& state) {
        const Texts texts = makeTexts(limbs);
        const Ops operands(texts);
        std::string out;
        std::size_t i = 0;
        for (auto _ : state) {
            Lib::print(out, operands.a[i]);
            benchmark::DoNotOptimize(out.data());
            i = (i + 1) % kPoolSize;
        }
    });
}

} // namespace

int main(int argc, char** argv) {
    // Registration must come before the run. It makes 96 benchmarks: 4 sizes, 3 libraries, 8
    // operations.
    for (int limbs : kSizes) {
        registerAll<InfIntLib>(limbs);
        registerAll<GmpLib>(limbs);
        registerAll<CppIntLib>(limbs);
    }
    benchmark::Initialize(&argc, argv);
    // Initialize removes the flags it knows from argv; anything left over ends the program with 1
    // before a benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
