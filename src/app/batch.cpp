// The batch commands: options read by the calculations' records, every combination of the values
// computed through the records as the screens compute them, and the rows written as text, JSON or
// CSV as they come. A refusal leaves nothing on standard output.
#include "app/batch.h"

#include <array>
#include <cstdint>
#include <optional>

#include "app/batch_values.h"
#include "app/calculations.h"
#include "console/program_end.h"
#include "numeric/number_format.h"

namespace torvex {
namespace {

using enum TextId;

std::string words(TextId id) { return std::string(text(id)); }

std::string quoted(std::string_view arg) { return "'" + as_glyphs(arg) + "'"; }

// ---- reading the options ----

enum class Form : std::uint8_t { Text, Json, Csv };

struct Request {
    const Calculation* command = nullptr;
    std::array<Values, kMaxInputs> values;
    std::array<bool, kMaxInputs> given{};
    Form form = Form::Text;
};

struct Reader {
    const Calculation& command;
    std::string error; // the one line, without the program's name

    bool fail(std::string line) {
        error = std::move(line);
        return false;
    }
    bool fail_on_value(TextId what, std::string_view option, std::string_view value) {
        return fail(words(what) + " " + std::string(option) + ": " + quoted(value));
    }

    // The input an option names ("--fr", "--frequency"), or none.
    std::optional<std::size_t> input_named(std::string_view option) const {
        if (!option.starts_with("--")) return std::nullopt;
        option.remove_prefix(2);
        for (std::size_t k = 0; k < command.inputs.size(); ++k) {
            for (std::string_view name : command.inputs[k].names) {
                if (!name.empty() && option == name) return k;
            }
        }
        return std::nullopt;
    }

    bool take_value(Request& r, std::size_t which, std::string_view option, std::string_view value) {
        if (r.given[which]) return fail(std::string(option) + " " + words(batch_given_twice));
        if (value.find_first_not_of(' ') == std::string_view::npos)
            return fail(std::string(option) + " " + words(batch_needs_value));
        r.given[which] = true;
        const Input& input = command.inputs[which];
        const Values v = read_values(value, input.quantity);
        switch (v.error) {
        case ValueError::None: break;
        case ValueError::TooLarge: return fail_on_value(batch_too_large, option, value);
        case ValueError::EmptyRange: return fail_on_value(batch_empty_range, option, value);
        case ValueError::ZeroStep: return fail_on_value(batch_zero_step, option, value);
        case ValueError::TooManyRows: return fail_on_value(batch_too_many_values, option, value);
        case ValueError::Unit: {
            const std::string_view units = accepted_units(input.quantity);
            fail_on_value(batch_unit_refused, option, value);
            return fail(error + "; " + words(batch_it_takes) + " " +
                        (units.empty() ? words(batch_bare_number) : std::string(units)));
        }
        case ValueError::MixedUnits:
            return fail(words(batch_mixed_units) + " " + std::string(option) + " " +
                        words(batch_name_different_units) + ": " + quoted(value));
        default: return fail_on_value(batch_unreadable, option, value);
        }
        if (input.single && (v.range || v.count != 1)) return fail_on_value(ant_no_range, option, value);
        // What the screen asks again for (fewer than one turn) is a value refused here. The accepted
        // values are an interval and a range's values run one way: its ends decide.
        if (input.accepted != nullptr && !(input.accepted(v.at(0)) && input.accepted(v.at(v.count - 1))))
            return fail(std::string(option) + " " + words(input.refusal) + ": " + quoted(value));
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
            if (a.size() < 2 || a[0] != '-') return fail(words(batch_unexpected_argument) + " " + quoted(a));
            // --fr=7000 or --fr 7000; the value may begin with "-".
            const std::size_t equals = a.find('=');
            const std::string_view option = std::string_view(a).substr(0, equals);
            const std::optional<std::size_t> which = input_named(option);
            if (!which) return fail(words(unknown_option) + " " + quoted(a));
            std::string_view value;
            if (equals != std::string::npos) {
                value = std::string_view(a).substr(equals + 1);
            } else if (i + 1 < args.size()) {
                value = args[++i];
            } else {
                return fail(std::string(option) + " " + words(batch_needs_value));
            }
            if (!take_value(r, *which, option, value)) return false;
        }
        if (json && csv) return fail(words(batch_json_or_csv));
        for (std::size_t k = 0; k < command.inputs.size(); ++k) {
            if (!r.given[k])
                return fail(words(batch_missing_option) + " --" + std::string(command.inputs[k].names[0]));
        }
        r.form = json ? Form::Json : csv ? Form::Csv : Form::Text;
        return true;
    }
};

// ---- computing the rows ----

struct Row {
    Arguments in;
    std::array<float, 4> out{};
};

// Collects a row's numbers as the computation gives them.
struct RowResults final : ResultSink {
    Row& row;
    explicit RowResults(Row& r) : row(r) {}
    void number(std::size_t k, float value) override { row.out.at(k) = value; }
};

// Every combination of the values, the first input of the screen's order varying slowest, each
// handed to each; false from each stops.
template <typename Each>
void for_each_combination(const Request& r, Each each) {
    const std::size_t inputs = r.command->inputs.size();
    std::array<std::size_t, kMaxInputs> at{};
    for (;;) {
        Arguments in;
        for (std::size_t k = 0; k < inputs; ++k) in.value[k] = r.values[k].at(at[k]);
        if (!each(in)) return;
        std::size_t k = inputs;
        while (k > 0) {
            --k;
            if (++at[k] < r.values[k].count) break;
            at[k] = 0;
            if (k == 0) return;
        }
        if (inputs == 0) return;
    }
}

// Every combination's row, handed to each as it is computed; false from each stops. A fault throws
// ArithmeticFault.
template <typename Each>
void for_each_row(const Request& r, Each each) {
    for_each_combination(r, [&r, &each](const Arguments& in) {
        Row row;
        row.in = in;
        RowResults results(row);
        r.command->compute(row.in, results);
        return each(row);
    });
}

// The words of the refusal for the first combination the calculation has no answer for, or none.
std::optional<TextId> refusal_of(const Request& r) {
    std::optional<TextId> why;
    if (r.command->refuses == nullptr) return why;
    for_each_combination(r, [&r, &why](const Arguments& in) {
        why = r.command->refuses(in);
        return !why;
    });
    return why;
}

std::size_t combinations(const Request& r) {
    std::size_t n = 1;
    for (std::size_t k = 0; k < r.command->inputs.size(); ++k) {
        const std::size_t m = r.values[k].count;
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

std::string text_row(const Request& r, const Row& row) {
    const Calculation& cmd = *r.command;
    std::string line;
    const auto add = [&line](const std::string& piece) {
        if (!line.empty()) line += "   ";
        line += piece;
    };
    // With a range, each row begins with the values that vary.
    for (std::size_t k = 0; k < cmd.inputs.size(); ++k) {
        if (!r.values[k].range) continue;
        const Input& s = cmd.inputs[k];
        add(shown(text(s.label), row.in[k], s.unit));
    }
    for (std::size_t k = 0; k < cmd.results.size(); ++k) {
        const Result& s = cmd.results[k];
        add(shown(text(s.label), row.out[k], s.unit));
    }
    return line + "\n";
}

// The keys and values of a row, inputs first: the numbers as the screen's digits.
template <typename Each>
void for_each_field(const Request& r, const Row& row, Each each) {
    const Calculation& cmd = *r.command;
    for (std::size_t k = 0; k < cmd.inputs.size(); ++k) each(cmd.inputs[k].key, row.in[k]);
    for (std::size_t k = 0; k < cmd.results.size(); ++k) each(cmd.results[k].key, row.out[k]);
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
    for (std::size_t k = 0; k < r.command->inputs.size(); ++k) {
        if (r.values[k].range) return true;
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
StreamEnd stream_rows(const Request& r, const AnswerWriter& write) {
    BlockWriter out(write);
    const bool array = r.form == Form::Json && any_range(r);
    std::size_t rows = 0;
    StreamEnd end;
    try {
        for_each_row(r, [&](const Row& row) {
            switch (r.form) {
            case Form::Text: return out.add(text_row(r, row));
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

CommandLine refused(std::string_view name, const std::string& line) {
    CommandLine c;
    c.start = false;
    c.status = 2;
    c.err = "torvex " + std::string(name) + ": " + line + " (" + words(see_help) + ")\n";
    return c;
}

} // namespace

std::optional<CommandLine> run_batch(std::string_view name, const std::vector<std::string>& args) {
    const Calculation* command = find_calculation(name);
    if (command == nullptr) return std::nullopt;
    Request request;
    request.command = command;
    Reader reader{*command, {}};
    if (!reader.read(args, request)) return refused(command->command, reader.error);
    if (combinations(request) > kMaxRows) return refused(command->command, words(batch_too_many_rows));
    if (const std::optional<TextId> why = refusal_of(request)) return refused(command->command, words(*why));

    CommandLine answer;
    answer.start = false;
    answer.rows = [request](const AnswerWriter& write) { return stream_rows(request, write); };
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
