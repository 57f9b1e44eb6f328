// The antenna calculations' batch commands. Values take the units, prefixes and decimal comma of the
// other commands (app/batch_values.h); a list ("14200,7100") is split at its commas first, so within a
// list a decimal is written with a point. Wire sizes may also be gauges ("14AWG", "#14"). Numbers are
// written as the screens write them; in JSON they are numbers.
#include "app/antenna_commands.h"

#include <array>
#include <cmath>
#include <map>
#include <span>

#include "antenna/coil.h"
#include "antenna/dipole_design.h"
#include "antenna/nec_deck.h"
#include "app/batch_values.h"
#include "numeric/number_format.h"
#include "text/catalogue.h"

namespace torvex {
namespace {

using enum TextId;
namespace ant = antenna;

constexpr Quantity kFrequency{"Hz", 3}; // kHz
constexpr Quantity kCapacitance{"F", -12};
constexpr Quantity kInductance{"H", -6};
constexpr Quantity kMillimetres{"m", -3};
constexpr Quantity kMetres{"m", 0};
constexpr Quantity kBare{"", 0};

std::string words(TextId id) { return std::string(text(id)); }

// The digits as the screens show them ("5.169388", ".5"), and the same as a JSON number.
std::string digits(double v) {
    std::string s = format_number(static_cast<float>(v));
    s.pop_back();
    if (s.front() == ' ') s.erase(0, 1);
    return s;
}
std::string json_number(double v) {
    std::string s = digits(v);
    if (s.front() == '.') s.insert(0, "0");
    else if (s.starts_with("-.")) s.insert(1, "0");
    return s;
}

enum class Form : std::uint8_t { Text, Json, Csv };

// An option a command takes: a value, a list of values, a word, or a flag.
enum class Kind : std::uint8_t { Value, List, Word, Flag };
struct Option {
    std::string_view name;
    Kind kind;
};

struct Failure {
    std::string line;
};

// The options as written, before their values are read.
struct Given {
    std::map<std::string, std::string, std::less<>> values;
    Form form = Form::Text;
    bool has(std::string_view name) const { return values.find(name) != values.end(); }
};

Given read_options(const std::vector<std::string>& args, std::span<const Option> options) {
    Given g;
    bool json = false;
    bool csv = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--json" || a == "--csv") {
            (a == "--json" ? json : csv) = true;
            continue;
        }
        if (a.size() < 3 || !a.starts_with("--"))
            throw Failure{words(batch_unexpected_argument) + " '" + as_glyphs(a) + "'"};
        const std::size_t equals = a.find('=');
        const std::string name = a.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
        const Option* option = nullptr;
        for (const Option& o : options) {
            if (o.name == name) option = &o;
        }
        if (option == nullptr) throw Failure{words(unknown_option) + " '" + as_glyphs(a) + "'"};
        if (g.has(name)) throw Failure{"--" + name + " " + words(batch_given_twice)};
        std::string value;
        if (option->kind == Kind::Flag) {
            if (equals != std::string::npos)
                throw Failure{words(batch_unexpected_argument) + " '" + as_glyphs(a) + "'"};
        } else if (equals != std::string::npos) {
            value = a.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            throw Failure{"--" + name + " " + words(batch_needs_value)};
        }
        if (option->kind != Kind::Flag && value.find_first_not_of(' ') == std::string::npos)
            throw Failure{"--" + name + " " + words(batch_needs_value)};
        g.values[name] = value;
    }
    if (json && csv) throw Failure{words(batch_json_or_csv)};
    g.form = json ? Form::Json : csv ? Form::Csv : Form::Text;
    return g;
}

// One value of the option, in the quantity's unit; a range is not taken.
double value_of(std::string_view option, std::string_view written, const Quantity& q) {
    const Values v = read_values(written, q);
    const std::string what = " --" + std::string(option) + ": '" + as_glyphs(written) + "'";
    switch (v.error) {
    case ValueError::None: break;
    case ValueError::Unit: {
        const std::string_view units = accepted_units(q);
        throw Failure{words(batch_unit_refused) + what + "; " + words(batch_it_takes) + " " +
                      (units.empty() ? words(batch_bare_number) : std::string(units))};
    }
    case ValueError::TooLarge: throw Failure{words(batch_too_large) + what};
    default: throw Failure{words(batch_unreadable) + what};
    }
    if (v.range || v.count != 1) throw Failure{words(ant_no_range) + what};
    return static_cast<double>(v.at(0));
}

double required(const Given& g, std::string_view name, const Quantity& q) {
    const auto it = g.values.find(name);
    if (it == g.values.end()) throw Failure{words(batch_missing_option) + " --" + std::string(name)};
    return value_of(name, it->second, q);
}

double positive(const Given& g, std::string_view name, const Quantity& q) {
    const double v = required(g, name, q);
    if (!(v > 0)) throw Failure{"--" + std::string(name) + " " + words(ant_must_be_positive)};
    return v;
}

std::vector<double> list_of(const Given& g, std::string_view name, const Quantity& q) {
    const std::string& written = g.values.find(name)->second;
    std::vector<double> out;
    std::size_t at = 0;
    for (;;) {
        const std::size_t comma = written.find(',', at);
        out.push_back(value_of(name, std::string_view(written).substr(at, comma - at), q));
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    return out;
}

// A wire's diameter in mm: a length, or a gauge.
double wire_mm(const Given& g, std::string_view name) {
    const auto it = g.values.find(name);
    if (it == g.values.end()) throw Failure{words(batch_missing_option) + " --" + std::string(name)};
    if (const std::optional<int> gauge = ant::parse_awg(it->second)) return ant::awg_diameter(*gauge) * 1e3;
    const double mm = value_of(name, it->second, kMillimetres);
    if (!(mm > 0)) throw Failure{"--" + std::string(name) + " " + words(ant_must_be_positive)};
    return mm;
}

void only_one(const Given& g, std::initializer_list<std::string_view> names) {
    std::string all;
    int count = 0;
    for (const std::string_view n : names) {
        count += g.has(n) ? 1 : 0;
        all += (all.empty() ? "--" : ", --") + std::string(n);
    }
    if (count != 1) throw Failure{words(ant_one_of) + " " + all};
}

// ---- the answers: rows of (key, label, value, unit) written in the asked form ----

struct Field {
    std::string key;   // JSON and CSV
    std::string label; // text
    std::string value; // the digits, or a JSON value already written (a list, null, a string)
    std::string unit;
    bool number = true;
    int line = 0; // the text's line: fields of one line are parted by three blanks
};

struct Answer {
    std::vector<Field> fields;
    std::vector<std::string> notes; // warnings, after the text
    int line = 0;
    void add(std::string key, std::string label, double v, std::string unit) {
        fields.push_back({std::move(key), std::move(label), digits(v), std::move(unit), true, line});
    }
};

std::string written(const Answer& a, Form form) {
    std::string out;
    switch (form) {
    case Form::Text:
        for (std::size_t i = 0; i < a.fields.size(); ++i) {
            const Field& f = a.fields[i];
            if (i > 0) out += f.line == a.fields[i - 1].line ? "   " : "\n";
            out += f.label + " = " + f.value;
            if (!f.unit.empty()) out += " " + f.unit;
        }
        out += "\n";
        for (const std::string& n : a.notes) out += n + "\n";
        return out;
    case Form::Csv: {
        std::string keys;
        for (const Field& f : a.fields) {
            keys += (keys.empty() ? "" : ",") + f.key;
            std::string v = f.value;
            if (!f.number && v.find(',') != std::string::npos) v = "\"" + v + "\"";
            out += (out.empty() ? "" : ",") + v;
        }
        return keys + "\n" + out + "\n";
    }
    case Form::Json: {
        out = "{";
        for (const Field& f : a.fields) {
            if (out.size() > 1) out += ", ";
            out += "\"" + f.key + "\": " + (f.number ? json_number(std::stod(f.value)) : f.value);
        }
        if (!a.notes.empty()) {
            out += ", \"warnings\": [";
            for (std::size_t i = 0; i < a.notes.size(); ++i) out += (i ? ", \"" : "\"") + a.notes[i] + "\"";
            out += "]";
        }
        return out + "}\n";
    }
    }
    return out;
}

// ---- the commands ----

constexpr Option kDipoleOptions[] = {{"fr", Kind::List},      {"wire", Kind::Value},  {"c", Kind::List},
                                     {"l", Kind::List},       {"x", Kind::List},      {"trap-fr", Kind::List},
                                     {"height", Kind::Value}, {"ground", Kind::Word}, {"nec", Kind::Flag}};

TextId dipole_refusal(ant::DesignFault f) {
    switch (f) {
    case ant::DesignFault::band_count: return ant_band_count;
    case ant::DesignFault::band_range: return ant_band_range;
    case ant::DesignFault::bands_too_close: return ant_bands_close;
    case ant::DesignFault::trap_count: return ant_trap_count;
    case ant::DesignFault::trap_value: return ant_trap_value;
    case ant::DesignFault::trap_below_band: return ant_trap_below_band;
    case ant::DesignFault::wire_size: return ant_wire_size;
    case ant::DesignFault::height: return ant_height;
    case ant::DesignFault::no_length:
    case ant::DesignFault::none: break;
    }
    return ant_no_length;
}

std::string json_list(const std::vector<double>& v, double scale) {
    std::string s = "[";
    for (std::size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + json_number(v[i] * scale);
    return s + "]";
}

std::string dipole(const Given& g) {
    if (!g.has("fr")) throw Failure{words(batch_missing_option) + " --fr"};
    ant::DipoleSpec asked;
    for (const double khz : list_of(g, "fr", kFrequency)) asked.bands_hz.push_back(khz * 1e3);
    asked.wire_diameter_m = wire_mm(g, "wire") / 1e3;
    only_one(g, {"c", "l", "x"});
    const char* kind = g.has("c") ? "c" : g.has("l") ? "l" : "x";
    const Quantity q = g.has("c") ? kCapacitance : g.has("l") ? kInductance : kBare;
    const ant::TrapGiven given = g.has("c")   ? ant::TrapGiven::capacitance
                                 : g.has("l") ? ant::TrapGiven::inductance
                                              : ant::TrapGiven::reactance;
    const double scale = g.has("c") ? 1e-12 : g.has("l") ? 1e-6 : 1;
    for (const double v : list_of(g, kind, q)) asked.traps.push_back({given, v * scale, 0});
    if (g.has("trap-fr")) {
        const std::vector<double> f0 = list_of(g, "trap-fr", kFrequency);
        if (f0.size() != asked.traps.size()) throw Failure{words(ant_trap_fr_count)};
        for (std::size_t i = 0; i < f0.size(); ++i) {
            if (!(f0[i] > 0)) throw Failure{"--trap-fr " + words(ant_must_be_positive)};
            asked.traps[i].f0_hz = f0[i] * 1e3;
        }
    }
    std::string ground_word = "free";
    if (g.has("height")) {
        asked.height_m = required(g, "height", kMetres);
        if (!(asked.height_m > 0)) throw Failure{words(ant_height)};
        asked.ground = ant::GroundKind::average;
        ground_word = "average";
    }
    if (g.has("ground")) {
        if (!g.has("height")) throw Failure{words(ant_ground_needs_height)};
        ground_word = g.values.find("ground")->second;
        if (ground_word == "poor") asked.ground = ant::GroundKind::poor;
        else if (ground_word == "average") asked.ground = ant::GroundKind::average;
        else if (ground_word == "good") asked.ground = ant::GroundKind::good;
        else throw Failure{words(ant_ground_unknown) + " '" + as_glyphs(ground_word) + "'"};
    }
    const ant::DesignResult r = ant::design_dipole(asked);
    if (r.fault != ant::DesignFault::none) throw Failure{words(dipole_refusal(r.fault))};
    const ant::DipoleDesign& d = r.design;
    if (g.has("nec")) {
        std::string comment = "TORVEX trap dipole:";
        for (const double b : d.bands_hz) comment += " " + digits(b / 1e3) + " kHz";
        comment += ", wire " + digits(asked.wire_diameter_m * 1e3) + " mm";
        return ant::nec_deck(d.wire, d.ground, d.bands_hz, comment);
    }
    if (g.form == Form::Json) {
        std::string s = "{\"bands_khz\": " + json_list(d.bands_hz, 1e-3) +
                        ", \"wire_mm\": " + json_number(asked.wire_diameter_m * 1e3) +
                        ", \"height_m\": " + (g.has("height") ? json_number(asked.height_m) : "null") +
                        ", \"ground\": \"" + ground_word + "\", \"traps\": [";
        for (std::size_t i = 0; i < d.traps.size(); ++i) {
            const ant::DesignedTrap& t = d.traps[i];
            s += std::string(i ? ", " : "") + "{\"fr_khz\": " + json_number(t.f0_hz / 1e3) +
                 ", \"l_uh\": " + json_number(t.l_h * 1e6) + ", \"c_pf\": " + json_number(t.c_f * 1e12) +
                 ", \"x_ohm\": " + json_number(t.x_ohm) + "}";
        }
        return s + "], \"sections_m\": " + json_list(d.sections_m, 1) +
               ", \"half_m\": " + json_number(d.half_m) + ", \"total_m\": " + json_number(d.total_m) + "}\n";
    }
    Answer a;
    for (std::size_t i = 0; i < d.bands_hz.size(); ++i)
        a.add("band" + std::to_string(i + 1) + "_khz", words(ant_label_band) + " " + std::to_string(i + 1),
              d.bands_hz[i] / 1e3, "kHz");
    for (std::size_t i = 0; i < d.traps.size(); ++i) {
        a.line = static_cast<int>(i) + 1;
        const std::string n = std::to_string(i + 1);
        const std::string t = words(ant_label_trap) + " " + n + " ";
        a.add("trap" + n + "_fr_khz", t + "FR", d.traps[i].f0_hz / 1e3, "kHz");
        a.add("trap" + n + "_l_uh", "L", d.traps[i].l_h * 1e6, "\xC2\xB5H");
        a.add("trap" + n + "_c_pf", "C", d.traps[i].c_f * 1e12, "pF");
        a.add("trap" + n + "_x_ohm", "X", d.traps[i].x_ohm, "ohm");
    }
    a.line = static_cast<int>(d.traps.size()) + 1;
    for (std::size_t i = 0; i < d.sections_m.size(); ++i)
        a.add("section" + std::to_string(i + 1) + "_m",
              words(ant_label_section) + " " + std::to_string(i + 1), d.sections_m[i], "m");
    ++a.line;
    a.add("half_m", words(ant_label_half), d.half_m, "m");
    a.add("total_m", words(ant_label_total), d.total_m, "m");
    return written(a, g.form);
}

constexpr Option kCoaxOptions[] = {{"fr", Kind::Value},   {"n", Kind::Value},        {"former", Kind::Value},
                                   {"coax", Kind::Value}, {"pf-per-m", Kind::Value}, {"z0", Kind::Value},
                                   {"vf", Kind::Value}};

std::string coax_trap(const Given& g) {
    only_one(g, {"fr", "n"});
    ant::CoaxTrapInput in;
    in.former = positive(g, "former", kMillimetres) / 1e3;
    in.coax = positive(g, "coax", kMillimetres) / 1e3;
    if (g.has("pf-per-m")) {
        if (g.has("z0") || g.has("vf")) throw Failure{words(ant_cprime_or_z0)};
        in.c_per_m = positive(g, "pf-per-m", kBare) * 1e-12;
    } else {
        if (!g.has("z0") || !g.has("vf")) throw Failure{words(ant_cprime_or_z0)};
        const double z0 = positive(g, "z0", kBare);
        const double vf = positive(g, "vf", kBare);
        if (vf > 1) throw Failure{words(ant_vf_range)};
        in.c_per_m = ant::coax_capacitance(z0, vf);
    }
    const ant::CoaxTrapAnswer r = g.has("fr") ? ant::coax_trap_for(in, positive(g, "fr", kFrequency) * 1e3)
                                              : ant::coax_trap_of(in, positive(g, "n", kBare));
    if (r.fault != ant::CoaxFault::none) throw Failure{words(ant_coax_turns)};
    const ant::CoaxTrapResult& t = r.result;
    Answer a;
    a.add("turns", "N", t.turns, "");
    a.add("fr_khz", "FR", t.f0_hz / 1e3, "kHz");
    a.add("l_uh", "L", t.l_h * 1e6, "\xC2\xB5H");
    a.add("c_pf", "C", t.c_f * 1e12, "pF");
    a.line = 1;
    a.add("coax_m", words(ant_label_coax), t.coax_m, "m");
    a.add("length_mm", words(ant_label_coil_length), t.length_m * 1e3, "mm");
    if (t.wheeler_out_of_range) a.notes.push_back(words(ant_warn_wheeler));
    return written(a, g.form);
}

constexpr Option kSolenoidOptions[] = {
    {"d", Kind::Value}, {"len", Kind::Value}, {"n", Kind::Value}, {"l", Kind::Value}, {"wire", Kind::Value}};

std::string solenoid(const Given& g) {
    only_one(g, {"n", "l"});
    const double d_mm = positive(g, "d", kMillimetres);
    const double len_mm = positive(g, "len", kMillimetres);
    const double wire = wire_mm(g, "wire");
    ant::SolenoidAnswer r;
    if (g.has("n")) {
        const double n = positive(g, "n", kBare);
        r = ant::solenoid({d_mm / 1e3, len_mm / 1e3, n, wire / 1e3});
    } else {
        r = ant::solenoid_turns_for(positive(g, "l", kInductance) * 1e-6, d_mm / 1e3, len_mm / 1e3,
                                    wire / 1e3);
    }
    switch (r.fault) {
    case ant::CoilFault::none: break;
    case ant::CoilFault::wire_does_not_fit: throw Failure{words(ant_wire_does_not_fit)};
    case ant::CoilFault::inductance_out_of_reach: throw Failure{words(ant_l_out_of_reach)};
    case ant::CoilFault::size: throw Failure{words(ant_coil_size)};
    }
    const ant::SolenoidResult& s = r.result;
    // Sizes far outside any coil a ham winds overflow the formulas: no figure rather than an infinity.
    for (const double v : {s.l_h, s.nagaoka_k, s.l_screens_h, s.c_self_f, s.srf_hz, r.turns})
        if (!std::isfinite(v)) throw Failure{words(ant_coil_no_figure)};
    if (s.l_h <= 0 || s.nagaoka_k <= 0) throw Failure{words(ant_coil_no_figure)};
    Answer a;
    if (g.has("l")) a.add("turns", "N", r.turns, "");
    a.add("l_uh", "L", s.l_h * 1e6, "\xC2\xB5H");
    a.add("nagaoka_k", "K", s.nagaoka_k, "");
    a.line = 1;
    a.add("l_screens_uh", words(ant_label_screens_l), s.l_screens_h * 1e6, "\xC2\xB5H");
    a.add("difference_pct", words(ant_label_difference), (s.l_screens_h / s.l_h - 1) * 100, "%");
    a.line = 2;
    a.add("c_self_pf", words(ant_label_c_self), s.c_self_f * 1e12, "pF");
    a.add("srf_khz", words(ant_label_srf), s.srf_hz / 1e3, "kHz");
    if (s.screens_out_of_range) a.notes.push_back(words(ant_warn_screens_formula));
    if (s.medhurst_out_of_range) a.notes.push_back(words(ant_warn_medhurst));
    return written(a, g.form);
}

struct Command {
    std::string_view name;
    TextId summary;
    std::string_view synopsis; // the options after the name
    std::span<const Option> options;
    std::string (*run)(const Given&);
    std::string_view example;
};

const std::array<Command, 3> kCommands = {{
    {"dipole", summary_dipole,
     "--fr F1,F2[,F3] --wire D (--c C | --l L | --x X)[,...]\n"
     "         [--trap-fr T1[,T2]] [--height H [--ground poor|average|good]]\n         [--nec]",
     kDipoleOptions, dipole, "--fr 14150,7100 --wire 2mm --x 300"},
    {"coax-trap", summary_coax_trap,
     "(--fr F | --n N) --former D --coax d\n         (--pf-per-m C' | --z0 Z --vf V)", kCoaxOptions,
     coax_trap, "--fr 7.1MHz --former 40mm --coax 4.95mm --z0 50 --vf 0.66"},
    {"solenoid", summary_solenoid, "--d D --len LENGTH (--n N | --l L)\n         --wire W", kSolenoidOptions,
     solenoid, "--d 50mm --len 50mm --n 20 --wire 14AWG"},
}};

const Command* find(std::string_view name) {
    for (const Command& c : kCommands) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

std::vector<std::string> split(std::string_view s) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < s.size()) {
        const std::size_t space = s.find(' ', at);
        out.emplace_back(s.substr(at, space - at));
        if (space == std::string_view::npos) break;
        at = space + 1;
    }
    return out;
}

} // namespace

std::optional<CommandLine> run_antenna_command(std::string_view name, const std::vector<std::string>& args) {
    const Command* c = find(name);
    if (c == nullptr) return std::nullopt;
    CommandLine answer;
    answer.start = false;
    try {
        answer.out = c->run(read_options(args, c->options));
    } catch (const Failure& f) {
        answer.out.clear();
        answer.status = 2;
        answer.err = "torvex " + std::string(c->name) + ": " + f.line + " (" + words(see_help) + ")\n";
    }
    return answer;
}

std::optional<std::string> antenna_command_help(std::string_view name) {
    const Command* c = find(name);
    if (c == nullptr) return std::nullopt;
    std::string help = words(command_help_usage) + " torvex " + std::string(c->name) + " " +
                       std::string(c->synopsis) + " [--json | --csv]\n" + words(c->summary) + "\n" +
                       words(ant_help_units) + "\n\n" + words(command_help_example) + "\n  $ torvex " +
                       std::string(c->name) + " " + std::string(c->example) + "\n";
    const std::optional<CommandLine> shown = run_antenna_command(c->name, split(c->example));
    std::string_view out = shown->out;
    while (!out.empty()) {
        const std::size_t end = out.find('\n');
        help += "  " + std::string(out.substr(0, end)) + "\n";
        if (end == std::string_view::npos) break;
        out.remove_prefix(end + 1);
    }
    return help;
}

std::string antenna_help_lines(std::size_t summary_column) {
    std::string out;
    for (const Command& c : kCommands) {
        std::string line = "  torvex " + std::string(c.name);
        line += line.size() < summary_column ? std::string(summary_column - line.size(), ' ') : "   ";
        out += line + words(c.summary) + "\n";
    }
    std::string line = "  torvex design";
    line += std::string(summary_column - line.size(), ' ');
    return out + line + words(summary_design) + "\n";
}

} // namespace torvex
