// The batch commands: options read, every combination of the values computed by the same formulas
// as the screens, then the rows written as text, JSON or CSV. A refusal or a fault leaves nothing on
// standard output.
#include "app/batch.h"

#include <array>
#include <cstdint>

#include "app/batch_values.h"
#include "app/formulas.h"
#include "console/program_end.h"
#include "numeric/number_format.h"

namespace torvex {
namespace {

// ---- the inputs, the results and the commands ----

enum Input : std::uint8_t { Fr, C, L, D, Len, N, Wire, kInputs };

struct InputOption {
    std::string_view option, long_option; // "--fr", "--frequency"
    Quantity quantity;
    std::string_view key; // in JSON and CSV: the quantity and its unit, never translated
    std::string_view label_en, label_it, unit;
};

constexpr std::array<InputOption, kInputs> kInputOptions = {{
    {"--fr", "--frequency", {"Hz", 3}, "fr_khz", "FR", "FR", "kHz"},
    {"--c", "--capacitance", {"F", -12}, "c_pf", "C", "C", "pF"},
    {"--l", "--inductance", {"H", -6}, "l_uh", "L", "L", "\xC2\xB5H"},
    {"--d", "--diameter", {"m", -2}, "d_cm", "D", "D", "cm"},
    {"--len", "--length", {"m", -2}, "len_cm", "length", "lunghezza", "cm"},
    {"--n", "--turns", {"", 0}, "n", "N", "N", ""},
    {"--wire", "--wire-diameter", {"m", -3}, "wire_mm", "wire", "filo", "mm"},
}};

struct ResultSpec {
    std::string_view key, label_en, label_it, unit;
};

constexpr ResultSpec kInductance{"l_uh", "L", "L", "\xC2\xB5H"};
constexpr ResultSpec kCapacitance{"c_pf", "C", "C", "pF"};
constexpr ResultSpec kFrequency{"fr_khz", "FR", "FR", "kHz"};
constexpr ResultSpec kWavelength{"lambda_m", "lambda", "lambda", "m"};
constexpr ResultSpec kTurns{"n", "N", "N", ""};
constexpr ResultSpec kGap{"gap_mm", "gap", "spazio", "mm"};

using Inputs = std::array<float, kInputs>;
struct Results {
    std::array<float, 2> value{};
};

struct Command {
    std::string_view name, long_name;
    std::array<Input, 4> inputs; // in the screen's order
    std::size_t input_count;
    std::array<const ResultSpec*, 2> results;
    std::size_t result_count;
    Results (*compute)(const Inputs&);
};

const std::array<Command, 5> kCommands = {{
    {"l",
     "inductance",
     {Fr, C},
     2,
     {&kInductance},
     1,
     [](const Inputs& in) { return Results{{inductance_for(in[Fr], in[C])}}; }},
    {"c",
     "capacitance",
     {Fr, L},
     2,
     {&kCapacitance},
     1,
     [](const Inputs& in) { return Results{{capacitance_for(in[Fr], in[L])}}; }},
    {"fr",
     "frequency",
     {C, L},
     2,
     {&kFrequency, &kWavelength},
     2,
     [](const Inputs& in) {
         const ResonantFrequency r = resonant_frequency(in[C], in[L]);
         return Results{{r.fr_khz, r.wavelength_m}};
     }},
    {"coil",
     "coil",
     {D, Len, N},
     3,
     {&kInductance},
     1,
     [](const Inputs& in) { return Results{{coil_inductance(in[D], in[Len], in[N])}}; }},
    {"turns",
     "turns",
     {L, D, Len, Wire},
     4,
     {&kTurns, &kGap},
     2,
     [](const Inputs& in) {
         const Winding w = winding(in[L], in[D], in[Len], in[Wire], kTurnsSegment);
         return Results{{w.turns, w.gap_mm}};
     }},
}};

// ---- messages ----

struct Texts {
    const char* see_help;
    const char* unknown_option;      // then the option, quoted
    const char* unexpected_argument; // then the argument, quoted
    const char* needs_value;         // after the option
    const char* given_twice;         // after the option
    const char* missing_option;      // then the option
    const char* unreadable;          // then the option, a colon and the value
    const char* unit_refused;        // then the option, a colon and the value
    const char* it_takes;            // then the units the option takes
    const char* bare_number;         // what a bare count takes
    const char* mixed_units;         // then the option, the next text, a colon and the value
    const char* name_different_units;
    const char* too_large;
    const char* empty_range;
    const char* zero_step;
    const char* too_many_values;
    const char* too_many_rows;
    const char* fewer_than_one_turn; // after the option, then the value
    const char* json_or_csv;
};

constexpr Texts kEnglish = {
    "torvex --help lists the options",
    "unknown option",
    "unexpected argument",
    "needs a value",
    "is given twice",
    "missing option",
    "unreadable value for",
    "unit not accepted for",
    "it takes",
    "a number without a unit",
    "the parts of the range for",
    "name different units",
    "value too large for",
    "empty range for",
    "zero step in the range for",
    "too many values (more than 1000000) in the range for",
    "too many rows (more than 1000000)",
    "must be at least 1",
    "--json and --csv exclude each other",
};

constexpr Texts kItalian = {
    "torvex --help elenca le opzioni",
    "opzione sconosciuta",
    "argomento inatteso",
    "richiede un valore",
    "compare due volte",
    "manca l'opzione",
    "valore illeggibile per",
    "unit\xC3\xA0 non accettata per",
    "accetta",
    "un numero senza unit\xC3\xA0",
    "le parti dell'intervallo per",
    "hanno unit\xC3\xA0 diverse",
    "valore troppo grande per",
    "intervallo vuoto per",
    "passo nullo nell'intervallo per",
    "troppi valori (oltre 1000000) nell'intervallo per",
    "troppe righe (oltre 1000000)",
    "deve essere almeno 1",
    "--json e --csv si escludono a vicenda",
};

std::string quoted(std::string_view arg) { return "'" + as_glyphs(arg) + "'"; }

// ---- reading the options ----

enum class Form : std::uint8_t { Text, Json, Csv };

struct Request {
    const Command* command = nullptr;
    std::array<Values, kInputs> values;
    std::array<bool, kInputs> given{};
    Form form = Form::Text;
};

struct Reader {
    const Command& command;
    const Texts& t;
    std::string error; // the one line, without the program's name

    bool fail(std::string line) {
        error = std::move(line);
        return false;
    }
    bool fail_on_value(const char* what, std::string_view option, std::string_view value) {
        return fail(std::string(what) + " " + std::string(option) + ": " + quoted(value));
    }

    const InputOption* input_named(std::string_view option, Input& which) const {
        for (std::size_t k = 0; k < command.input_count; ++k) {
            const InputOption& input = kInputOptions[command.inputs[k]];
            if (option == input.option || option == input.long_option) {
                which = command.inputs[k];
                return &input;
            }
        }
        return nullptr;
    }

    bool take_value(Request& r, Input which, std::string_view option, std::string_view value) {
        if (r.given[which]) return fail(std::string(option) + " " + t.given_twice);
        if (value.find_first_not_of(' ') == std::string_view::npos)
            return fail(std::string(option) + " " + t.needs_value);
        r.given[which] = true;
        const Values v = read_values(value, kInputOptions[which].quantity);
        switch (v.error) {
        case ValueError::None: break;
        case ValueError::TooLarge: return fail_on_value(t.too_large, option, value);
        case ValueError::EmptyRange: return fail_on_value(t.empty_range, option, value);
        case ValueError::ZeroStep: return fail_on_value(t.zero_step, option, value);
        case ValueError::TooManyRows: return fail_on_value(t.too_many_values, option, value);
        case ValueError::Unit: {
            const std::string_view units = accepted_units(kInputOptions[which].quantity);
            fail_on_value(t.unit_refused, option, value);
            return fail(error + "; " + t.it_takes + " " +
                        (units.empty() ? t.bare_number : std::string(units)));
        }
        case ValueError::MixedUnits:
            return fail(std::string(t.mixed_units) + " " + std::string(option) + " " +
                        t.name_different_units + ": " + quoted(value));
        default: return fail_on_value(t.unreadable, option, value);
        }
        // The coil's screen asks again for fewer than one turn; here that is a value refused.
        // A range's values run one way: its ends are its smallest and largest.
        if (which == N && !(turns_accepted(v.at(0)) && turns_accepted(v.at(v.count - 1))))
            return fail(std::string(option) + " " + t.fewer_than_one_turn + ": " + quoted(value));
        r.values[which] = v;
        return true;
    }

    bool read(const std::vector<std::string>& args, Request& r) {
        bool json = false, csv = false;
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string& a = args[i];
            if (a == "--json") {
                json = true;
                continue;
            }
            if (a == "--csv") {
                csv = true;
                continue;
            }
            if (a.size() < 2 || a[0] != '-')
                return fail(std::string(t.unexpected_argument) + " " + quoted(a));
            // --fr=7000 or --fr 7000; the value may begin with "-".
            const std::size_t equals = a.find('=');
            const std::string_view option = std::string_view(a).substr(0, equals);
            Input which{};
            if (input_named(option, which) == nullptr)
                return fail(std::string(t.unknown_option) + " " + quoted(a));
            std::string_view value;
            if (equals != std::string::npos) {
                value = std::string_view(a).substr(equals + 1);
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                return fail(std::string(option) + " " + t.needs_value);
            }
            if (!take_value(r, which, option, value)) return false;
        }
        if (json && csv) return fail(t.json_or_csv);
        for (std::size_t k = 0; k < command.input_count; ++k) {
            const Input which = command.inputs[k];
            if (!r.given[which])
                return fail(std::string(t.missing_option) + " " + std::string(kInputOptions[which].option));
        }
        r.form = json ? Form::Json : csv ? Form::Csv : Form::Text;
        return true;
    }
};

// ---- computing the rows ----

struct Row {
    Inputs in{};
    Results out;
};

// Every combination of the values, the first input of the screen's order varying slowest, each row
// handed to each as it is computed; false from each stops. A fault throws ArithmeticFault.
template <typename Each>
void for_each_row(const Request& r, Each each) {
    const Command& cmd = *r.command;
    std::array<std::size_t, 4> at{};
    for (;;) {
        Row row;
        for (std::size_t k = 0; k < cmd.input_count; ++k)
            row.in[cmd.inputs[k]] = r.values[cmd.inputs[k]].at(at[k]);
        row.out = cmd.compute(row.in);
        if (!each(row)) return;
        std::size_t k = cmd.input_count;
        while (k > 0) {
            --k;
            if (++at[k] < r.values[cmd.inputs[k]].count) break;
            at[k] = 0;
            if (k == 0) return;
        }
        if (cmd.input_count == 0) return;
    }
}

std::size_t combinations(const Request& r) {
    std::size_t n = 1;
    for (std::size_t k = 0; k < r.command->input_count; ++k) {
        const std::size_t m = r.values[r.command->inputs[k]].count;
        if (n > kMaxRows / m) return kMaxRows + 1;
        n *= m;
    }
    return n;
}

// ---- writing the rows ----

// The digits as the screen shows them: the number text without its blanks ("5.169388", ".5", "-2.5").
std::string digits(float v) {
    std::string text = format_number(v);
    text.pop_back();
    if (text.front() == ' ') text.erase(0, 1);
    return text;
}

std::string shown(std::string_view label, float v, std::string_view unit) {
    std::string s = std::string(label) + " = " + digits(v);
    if (!unit.empty()) s += " " + std::string(unit);
    return s;
}

std::string text_row(const Request& r, const Row& row, bool italian) {
    const Command& cmd = *r.command;
    std::string line;
    const auto add = [&line](const std::string& piece) {
        if (!line.empty()) line += "   ";
        line += piece;
    };
    // With a range, each row begins with the values that vary.
    for (std::size_t k = 0; k < cmd.input_count; ++k) {
        const Input which = cmd.inputs[k];
        if (!r.values[which].range) continue;
        const InputOption& s = kInputOptions[which];
        add(shown(italian ? s.label_it : s.label_en, row.in[which], s.unit));
    }
    for (std::size_t k = 0; k < cmd.result_count; ++k) {
        const ResultSpec& s = *cmd.results[k];
        add(shown(italian ? s.label_it : s.label_en, row.out.value[k], s.unit));
    }
    return line + "\n";
}

// The keys and values of a row, inputs first: the numbers as the screen's digits.
template <typename Each>
void for_each_field(const Request& r, const Row& row, Each each) {
    const Command& cmd = *r.command;
    for (std::size_t k = 0; k < cmd.input_count; ++k)
        each(kInputOptions[cmd.inputs[k]].key, row.in[cmd.inputs[k]]);
    for (std::size_t k = 0; k < cmd.result_count; ++k) each(cmd.results[k]->key, row.out.value[k]);
}

// The keys are fixed ASCII names and the values numbers: nothing needs escaping.
std::string json_row(const Request& r, const Row& row) {
    std::string s = "{";
    for_each_field(r, row, [&s](std::string_view key, float v) {
        if (s.size() > 1) s += ", ";
        s += "\"" + std::string(key) + "\": " + json_number(digits(v));
    });
    return s + "}";
}

std::string csv_line(const Request& r, const Row& row, bool header) {
    std::string s;
    for_each_field(r, row, [&](std::string_view key, float v) {
        if (!s.empty()) s += ",";
        s += header ? std::string(key) : digits(v);
    });
    return s + "\n";
}

bool any_range(const Request& r) {
    for (std::size_t k = 0; k < r.command->input_count; ++k) {
        if (r.values[r.command->inputs[k]].range) return true;
    }
    return false;
}

// Standard output a block at a time: rows are gathered up to about 64 KiB, then written whole, so
// that a block always ends at the end of a row. After a failed write nothing more is written.
class BlockWriter {
public:
    explicit BlockWriter(const AnswerWriter& write) : write_(&write) { block_.reserve(kBlock + 512); }
    bool add(std::string_view text) {
        block_ += text;
        if (block_.size() >= kBlock) flush();
        return error_ == 0;
    }
    void flush() {
        if (error_ == 0 && !block_.empty()) error_ = (*write_)(block_);
        block_.clear();
    }
    int error() const { return error_; }

private:
    static constexpr std::size_t kBlock = 64 * 1024;
    const AnswerWriter* write_;
    std::string block_;
    int error_ = 0;
};

// The rows as they are computed. The CSV header and JSON's opening bracket come with the first row;
// a fault ends the output after the rows before it (nothing when it is the first), JSON's array
// closed, so that what is printed is whole in each form, and the status and the report tell the rest.
StreamEnd stream_rows(const Request& r, bool italian, const AnswerWriter& write) {
    BlockWriter out(write);
    const bool array = r.form == Form::Json && any_range(r);
    std::size_t rows = 0;
    StreamEnd end;
    try {
        for_each_row(r, [&](const Row& row) {
            switch (r.form) {
            case Form::Text: return out.add(text_row(r, row, italian));
            case Form::Csv:
                if (rows++ == 0) out.add(csv_line(r, row, true));
                return out.add(csv_line(r, row, false));
            case Form::Json:
                // One object; with a range, an array of them, one a line.
                if (!array) return out.add(json_row(r, row) + "\n");
                out.add(rows++ == 0 ? "[\n" : ",\n");
                return out.add(json_row(r, row));
            }
            return false;
        });
    } catch (const ArithmeticFault& fault) {
        end.status = kStatusFatal;
        end.err = "torvex: " + fault_report(fault.code, fault.where) + "\n";
    }
    if (array && rows > 0) out.add("\n]\n");
    out.flush();
    end.write_error = out.error();
    return end;
}

CommandLine refused(std::string_view name, const Texts& t, const std::string& line) {
    CommandLine c;
    c.start = false;
    c.status = 2;
    c.err = "torvex " + std::string(name) + ": " + line + " (" + t.see_help + ")\n";
    return c;
}

} // namespace

std::optional<CommandLine> run_batch(std::string_view name, const std::vector<std::string>& args,
                                     Language language) {
    const Command* command = nullptr;
    for (const Command& c : kCommands) {
        if (name == c.name || name == c.long_name) command = &c;
    }
    if (command == nullptr) return std::nullopt;
    const bool italian = language == Language::Italian;
    const Texts& t = italian ? kItalian : kEnglish;
    Request request;
    request.command = command;
    Reader reader{*command, t, {}};
    if (!reader.read(args, request)) return refused(command->name, t, reader.error);
    if (combinations(request) > kMaxRows) return refused(command->name, t, t.too_many_rows);

    CommandLine answer;
    answer.start = false;
    answer.rows = [request, italian](const AnswerWriter& write) {
        return stream_rows(request, italian, write);
    };
    return answer;
}

// A number text as a JSON number, with the same digits: JSON wants a digit before the point (".5"
// is 0.5, "-.5" is -0.5); the exponent form ("5.024797E+18") is JSON's already. A text that is no
// number (the screens' infinities and NaNs, "1.#INF") stays a JSON string.
std::string json_number(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view body = text.substr(negative ? 1 : 0);
    if (body.empty() || body.find_first_not_of("0123456789.E+-") != std::string_view::npos)
        return "\"" + std::string(text) + "\"";
    return (negative ? "-" : "") + std::string(body.front() == '.' ? "0" : "") + std::string(body);
}

} // namespace torvex
