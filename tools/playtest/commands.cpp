/*
 * Turns one line of text into one action on the game and one line of JSON. `run_command` looks up
 * the first word in the table `commands` and hands that function the driver, the words still
 * unread and the answer, to which it may add fields. The functions share one `Words`, so the order
 * of their calls decides what is read: anything expected at the end of the line has to be taken
 * off before `name` or `rest`, which take all that is left. Errors travel as exceptions to
 * `run_command`, which turns them into the answer.
 */
#include "playtest/commands.h"

#include <fmt/ranges.h>

#include <map>
#include <nlohmann/json.hpp>

#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/log.h"
#include "platform/scene/game_time.h"
#include "platform/scene/scenes.h"
#include "platform/texts.h"
#include "playtest/autoplayer/autoplayer.h"
#include "playtest/autoplayer/menu_player.h"
#include "playtest/autoplayer/tutorial_player.h"
#include "playtest/campaign/campaign.h"
#include "playtest/campaign/contact_sheet.h"
#include "playtest/monkey.h"
#include "results/checklevelstatus.h"

namespace {

using Json = nlohmann::ordered_json;

/// The words of a command line, taken from either end, since an object's name may hold blanks.
class Words {
public:
    // Holds a view, so the line has to outlive this object. Trimming here and after each removal
    // keeps blanks off both ends, so that an empty `left_` means that no argument is left.
    explicit Words(std::string_view line) : left_(line) { trim(); }

    std::string word() {
        if (left_.empty()) throw Failure("too few arguments");
        // Without a blank the search gives npos, and `substr` then takes the whole line.
        const std::string first(left_.substr(0, left_.find_first_of(blanks)));
        left_.remove_prefix(first.size());
        trim();
        return first;
    }
    // May give an empty string; `name` is for arguments that can't be left out, as it goes through
    // `word` to fail on an empty line.
    std::string rest() { return std::string(std::exchange(left_, {})); }
    std::string name() { return left_.empty() ? word() : rest(); }
    float number() { return parsed(parse_real, "a number"); }
    int whole() { return parsed(parse_int, "a whole number"); }
    // Braces evaluate from left to right, so x is read before y.
    Vec2 place() { return {number(), number()}; }
    float duration() { return checked_duration(number()); }
    float duration_or(float usual) { return left_.empty() ? usual : duration(); }

    /// The duration that ends the line, if there is one after some other word.
    std::optional<float> last_duration() {
        // A line of a single word has no blank and gives nothing, so that word stays to be read as
        // the name.
        const auto blank = left_.find_last_of(blanks);
        const auto value = blank == std::string_view::npos ? std::nullopt : parse_real(left_.substr(blank));
        if (!value) return {};
        left_ = left_.substr(0, blank);
        trim();
        return checked_duration(*value);
    }

    /// Whether the line ends in this word, which it takes away.
    bool ends_in(std::string_view word) {
        // The word has to stand alone: "heads" is taken from "300 heads" or from a line that is
        // just "heads", but not from "forheads".
        if (!left_.ends_with(word) || (left_.size() > word.size() &&
                                       blanks.find(left_[left_.size() - word.size() - 1]) == std::string_view::npos))
            return false;
        left_.remove_suffix(word.size());
        trim();
        return true;
    }

    /// Passes the last argument on, once it is sure to be the last.
    template <class T>
    T last(T value) const {
        // The argument is evaluated before this runs, so in `words.last(words.place())` both
        // numbers are gone from the line when it is checked for leftovers.
        if (!left_.empty()) throw Failure("too many arguments");
        return value;
    }

private:
    static constexpr std::string_view blanks = " \t\r";

    static float checked_duration(float value) {
        // The comparison is false for NaN too, which is thus refused along with negative times.
        return value >= 0 ? value : throw Failure("a time can't be negative");
    }

    template <class T>
    T parsed(std::optional<T> (*parse)(std::string_view), std::string_view kind) {
        // Copied out first, so that the message can quote the word after it has left the line.
        const std::string text = word();
        if (const auto value = parse(text)) return *value;
        throw Failure(fmt::format("\"{}\" is not {}", text, kind));
    }

    void trim() {
        // On a line of nothing but blanks the search gives npos; the minimum keeps the cut within
        // the view, as removing more than its size is undefined.
        left_.remove_prefix(std::min(left_.find_first_not_of(blanks), left_.size()));
        // For an empty view npos + 1 wraps round to 0, which leaves it empty.
        left_ = left_.substr(0, left_.find_last_not_of(blanks) + 1);
    }

    std::string_view left_;
};

/// A float printed as it was meant, not as the nearest double.
Json real(float value) { return std::stod(fmt::format("{}", value)); }
Json triple(Vec3 v) { return {real(v.x), real(v.y), real(v.z)}; }

void until(Driver& game, Words& words, Json& answer) {
    const std::string kind = words.word();
    if (kind != "scene" && kind != "shown") throw Failure("until takes scene or shown");
    // Taken before the name, which may hold blanks and would swallow the limit.
    const float limit = words.last_duration().value_or(30);
    const std::string name = words.name();
    answer["seconds"] = real(kind == "scene" ? game.until_scene(name, limit) : game.until_shown(name, limit));
}

void hold(Driver& game, Words& words, Json&) {
    const auto duration = words.last_duration();
    // The time is required, so "hold Play" fails here, before any object is looked up.
    if (!duration) throw Failure("hold takes an object and a time");
    game.hold(game.object(words.name()), *duration);
}

void touch(Driver& game, Words& words, Json&) {
    const int finger = words.whole();
    game.touch(finger, words.last(words.place()));
}

void drag(Driver& game, Words& words, Json&) {
    // Each place gets a statement of its own, because C++ leaves open in which order the arguments
    // of a call are evaluated.
    const Vec2 from = words.place();
    const Vec2 to = words.place();
    game.drag(from, to, words.last(words.duration()));
}

void native(Driver&, Words& words, Json&) {
    const std::string message = words.word();
    // The text after the message may be empty, as `rest` accepts that.
    if (!device::deliver_native(message, words.rest())) throw Failure("nothing accepts the message " + message);
}

void set(Driver&, Words& words, Json&) {
    const std::string key = words.word();
    // With exceptions off, bad JSON gives a discarded value, which matches no branch below and
    // ends in the failure there. The type follows the spelling: 2 is stored as an int, 2.0 as a
    // real, and a text needs its quotes.
    const Json value = Json::parse(words.name(), nullptr, false);
    if (value.is_string())
        settings::set_text(key, value);
    else if (value.is_number_float())
        settings::set_real(key, value);
    else if (const auto whole = parse_int(value.dump()))
        settings::set_int(key, *whole);
    else
        throw Failure("a value is a JSON int, real or string");
    settings::commit();
}

void get(Driver&, Words& words, Json& answer) {
    const settings::Value* value = settings::find(words.last(words.word()));
    // `get_if` gives null for a null pointer as well as for another type, so if `find` has nothing
    // to point to, this null stays as the answer.
    answer["value"] = nullptr;
    if (const auto* whole = std::get_if<int>(value)) answer["value"] = *whole;
    if (const auto* number = std::get_if<float>(value)) answer["value"] = real(*number);
    if (const auto* text = std::get_if<std::string>(value)) answer["value"] = *text;
}

void state(Driver&, Words&, Json& answer) {
    answer["scene"] = scenes::current();
    answer["time_scale"] = real(game_time::scale());
    answer["outcome"] = Checklevelstatus::Showgroup;
    answer["errors"] = logs::error_count();
    answer["objects"] = scenes::object_count();
    // Written as text, since a JSON reader that keeps numbers as doubles would round a large
    // 64-bit value.
    answer["hash"] = fmt::format("{:016x}", sight::scene_hash());
}

void object(Driver& game, Words& words, Json& answer) {
    Object& found = game.object(words.name());
    const auto text = sight::text_of(found);
    const auto place = sight::place_of(found);
    answer["active"] = found.active_in_tree();
    answer["shown"] = sight::is_shown(found);
    answer["position"] = triple(found.position());
    answer["scale"] = triple(found.local_scale());
    answer["alpha"] = real(sight::alpha_of(found));
    // Null tells an object that has no text from one whose text is empty.
    answer["text"] = text ? Json(*text) : Json();
    // Two numbers in braces make a JSON array, x before y; null stands for no place on the screen.
    answer["screen"] = place ? Json{real(place->x), real(place->y)} : Json();
}

void listen(Driver& game, Words& words, Json& answer) {
    const Loudness heard = game.listen(words.last(words.duration()));
    answer["peak"] = real(heard.peak);
    answer["rms"] = real(heard.rms);
}

void draw(Driver& game, Words& words, Json&) {
    const std::string setting = words.last(words.word());
    if (setting != "on" && setting != "off") throw Failure("draw takes on or off");
    game.set_drawing(setting == "on");
}

/// A line may end in how the autoplayer aims.
Marksmanship marksmanship(Words& words, Marksmanship usual) {
    // A match also removes the word, so a caller has to ask for the aim before it reads the
    // arguments in front of it.
    if (words.ends_in("bodies")) return Marksmanship::bodies;
    if (words.ends_in("heads")) return Marksmanship::heads;
    return usual;
}

void play(Driver& game, Words& words, Json& answer) {
    const float start = game.elapsed();
    // A mission is played to show that it can be won.
    const Marksmanship aim = marksmanship(words, Marksmanship::heads);
    // In "play 300 bodies" the aim has already been taken off, which leaves 300 for the limit; a
    // bare "play" gets 600 s. Read the other way round, "bodies" would count as one argument too
    // many.
    const float limit = words.last(words.duration_or(600));
    // The tutorial takes no aim, so there the word is accepted without effect.
    answer["outcome"] = in_tutorial() ? play_tutorial(game, limit) : play_mission(game, limit, aim);
    answer["seconds"] = real(game.elapsed() - start);
}

/// Answers with a row for each level; a line on standard error shows each one as it is won.
void campaign(Driver& game, Words& words, Json& answer) {
    // Made an array at once, so that a run that reports no level answers with an empty list and
    // not with null.
    Json levels = Json::array();
    // The campaign is played as most players play it, to show what the levels ask of the guns and what they pay.
    const Marksmanship aim = marksmanship(words, Marksmanship::bodies);
    play_campaign(
        game, words.last(words.whole()),
        [&](const LevelRun& run) {
            // Goes to standard error so as not to mix with the JSON answers on standard output.
            // These lines also remain when the campaign fails later, while the rows gathered so
            // far are lost with the answer.
            fmt::print(stderr, "level {:3}  attempts {}  {:5.0f} s  cash {} -> {}  bought: {}\n", run.level,
                       run.attempts, run.seconds, run.cash_before, run.cash_after, fmt::join(run.bought, ", "));
            levels.push_back({{"level", run.level},
                              {"attempts", run.attempts},
                              {"seconds", real(run.seconds)},
                              {"played", real(run.played)},
                              {"lives_waited", run.lives_waited},
                              {"cash_before", run.cash_before},
                              {"cash_after", run.cash_after},
                              {"bought", run.bought}});
        },
        aim);
    answer["levels"] = levels;
}

// Lambdas without captures convert to plain function pointers, so short commands can stand here
// beside the named functions. A new command has to use up its whole line, by `last`, `name` or
// `rest`, or extra words would pass unnoticed.
const std::map<std::string, void (*)(Driver&, Words&, Json&)> commands = {
    {"wait", [](Driver& game, Words& words, Json&) { game.wait(words.last(words.duration())); }},
    {"until", until},
    {"tap", [](Driver& game, Words& words, Json&) { game.tap(words.name()); }},
    {"hold", hold},
    {"touch", touch},
    {"lift", [](Driver& game, Words& words, Json&) { game.lift(words.last(words.whole())); }},
    {"drag", drag},
    {"key", [](Driver& game, Words& words, Json&) { game.key(words.name()); }},
    {"native", native},
    {"clock", [](Driver& game, Words& words, Json&) { game.move_clock(words.last(words.number())); }},
    {"set", set},
    {"get", get},
    {"state", state},
    {"object", object},
    {"texts", [](Driver&, Words&, Json& answer) { answer["texts"] = sight::shown_texts(); }},
    {"listen", listen},
    {"shot", [](Driver& game, Words& words, Json&) { game.shot(words.name()); }},
    {"draw", draw},
    {"enter", [](Driver& game, Words& words, Json&) { enter_level(game, words.last(words.whole())); }},
    {"play", play},
    {"campaign", campaign},
    {"sheet",
     [](Driver& game, Words& words, Json& answer) { answer["layouts"] = make_contact_sheet(game, words.name()); }},
    {"monkey", [](Driver& game, Words& words, Json&) { monkey(game, words.last(words.duration())); }},
};

}  // namespace

// Doesn't let a command's failure escape, so a script can go on with its next line. Besides
// `Failure` it catches whatever else derives from `std::exception`.
Answer run_command(Driver& game, const std::string& line) {
    Json answer{{"ok", true}};
    try {
        Words words(line);
        const std::string name = words.word();
        const auto command = commands.find(name);
        if (command == commands.end()) throw Failure("unknown command " + name);
        command->second(game, words, answer);
    } catch (const std::exception& fault) {
        // Replaces the answer as a whole, since the command may have added fields before it
        // failed.
        answer = {{"ok", false}, {"error", fault.what()}};
    }
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw,
    // and here that is outside the `try`. The indent of -1 keeps the answer on one line.
    return {answer["ok"], answer.dump(-1, ' ', false, Json::error_handler_t::replace)};
}
