/*
 * Runs programs on a virtual X display and works the game's window from outside. The constructor
 * starts the server and learns its display number, which Start hands to the programs it launches.
 * AwaitWindow must succeed before looking or pointing, because it records the window's place and
 * size. Pictures come from the server's screen file, while clicks and text go through xdotool.
 */
#include "window/Desktop.h"

#include <arpa/inet.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace Testing {

using namespace Platform;

namespace {

constexpr std::chrono::minutes Patience(10);
constexpr std::chrono::milliseconds BetweenLooks(50);

/// The start of the file that the server keeps its screen in: big-endian numbers. The colour table and the pixels,
/// blue first, come after the whole header.
struct ScreenHeader {
    // Counts the whole header, which is longer than this struct, so the pixels are found by it and
    // not by sizeof.
    std::uint32_t headerBytes;
    std::uint32_t unused[11];
    std::uint32_t bytesPerLine;
    std::uint32_t alsoUnused[6];
    std::uint32_t colours;
};
constexpr int BytesPerColour = 12;

} // namespace

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    // The condition is tried before the clock, so it runs at least once, and the deadline does not
    // cut a slow one short.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(BetweenLooks);
    }
    return true;
}

Desktop::Desktop()
    : _server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "480x640x24", "-fbdir", _folder.Path()},
              _folder.Path() / "server.log") {
    // The server prints its display's number on a line of its own when it is ready.
    Eventually([this] {
        std::istringstream lines(_server.Output());
        // A last line without its newline sets eof and is left for the next look; otherwise a
        // half-written 12 could be taken for display 1.
        for (std::string line; std::getline(lines, line) && !lines.eof();)
            if (!line.empty() && line.find_first_not_of("0123456789") == line.npos) _display = ':' + line;
        return !_display.empty() || !_server.IsRunning();
    });
    if (_display.empty()) throw std::runtime_error("Xvfb does not start: " + _server.Output());
}

Process Desktop::StartGame() {
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The desktop's libraries keep memory and are unloaded before leaks are counted, so no suppression could name them.
    // The game's own leaks are counted in the runs without a window.
    return Start({"ASAN_OPTIONS=detect_leaks=0", "XDG_DATA_HOME=" + _folder.Path().string(), "SDL_VIDEODRIVER=x11",
                  "LANGUAGE=en_US", "LC_ALL=en_US.UTF-8", programs / "skarvel"});
}

glm::ivec2 Desktop::AwaitWindow() {
    const bool found = Eventually([this] {
        const std::string geometry =
            Command({"search", "--onlyvisible", "--name", "Skarvel", "getwindowgeometry", "--shell"});
        return std::sscanf(geometry.c_str(), "WINDOW=%*d X=%d Y=%d WIDTH=%d HEIGHT=%d", &_corner.x, &_corner.y,
                           &_size.x, &_size.y) == 4;
    });
    if (!found) throw std::runtime_error("The game opens no window");
    return _size;
}

Bitmap Desktop::Look() const {
    std::ifstream screen(_folder.Path() / "Xvfb_screen0", std::ios::binary);
    ScreenHeader header{};
    screen.read(reinterpret_cast<char*>(&header), sizeof header);
    const std::size_t pixels = ntohl(header.headerBytes) + ntohl(header.colours) * BytesPerColour;

    Bitmap picture(_size.x, _size.y);
    const std::span<std::uint8_t> bytes = picture.Bytes();
    const int rowBytes = _size.x * Bitmap::BytesPerPixel;
    for (int row = 0; row < _size.y; ++row) {
        // With 1920 bytes a line, 4 bytes a pixel and the corner at (10, 20), row 0 begins 20 *
        // 1920 + 10 * 4 = 38440 bytes into the pixels.
        screen.seekg(pixels + (_corner.y + row) * ntohl(header.bytesPerLine) + _corner.x * Bitmap::BytesPerPixel);
        screen.read(reinterpret_cast<char*>(&bytes[row * rowBytes]), rowBytes);
    }
    for (std::size_t pixel = 0; pixel < bytes.size(); pixel += Bitmap::BytesPerPixel) {
        // The bytes 10 20 30 0 become 30 20 10 255: red first, and opaque.
        std::swap(bytes[pixel], bytes[pixel + 2]);
        bytes[pixel + 3] = UINT8_MAX;
    }
    return picture;
}

void Desktop::Click(Vec2 point) {
    Hold(point);
    Release();
}

void Desktop::Hold(Vec2 point) {
    // Turns y over: in a window 640 high with its corner at (0, 0), the point (100, 600) is
    // pressed at (100, 40).
    const glm::ivec2 place = _corner + glm::ivec2(point.x, _size.y - point.y);
    Command({"mousemove", std::to_string(place.x), std::to_string(place.y), "mousedown", "1"});
}

void Desktop::Release() {
    Command({"mouseup", "1"});
}

void Desktop::Type(const std::string& text) {
    Command({"type", text});
}

Process Desktop::Start(std::vector<std::string> words) {
    // env takes settings only before the program's name, so DISPLAY goes to the front. The log's
    // number goes up with each start, because Process empties the file it is given.
    words.insert(words.begin(), "DISPLAY=" + _display);
    return {std::move(words), _folder.Path() / (std::to_string(++_processes) + ".log")};
}

std::string Desktop::Command(std::vector<std::string> words) {
    words.insert(words.begin(), "xdotool");
    Process xdotool = Start(std::move(words));
    // The output is complete only once the program has ended.
    xdotool.Wait();
    return xdotool.Output();
}

} // namespace Testing
