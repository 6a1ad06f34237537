/*
 * Runs an Xvfb process for as long as the object lives and drives it with xdotool commands. The
 * constructor reads two numbers from the process's pipe: the process id, which the destructor
 * signals, and the display number, which names the display in later commands. Mouse and key
 * methods build an action string for Send, which waits for the command and throws if it fails.
 * Picture instead reads the screen file that Xvfb keeps in the folder.
 */
#include "play/support/VirtualDisplay.h"

#include <csignal>
#include <stdexcept>

#include "engine/base/Files.h"
#include "engine/base/Format.h"

namespace Vorlen::Testing {

namespace {

constexpr int DragSteps = 12;

/// The screen as the display keeps it in its folder: an X window dump, whose header is big-endian words.
class WindowDump {
public:
    explicit WindowDump(std::string bytes) : bytes(std::move(bytes)) {}

    Texture Picture() const {
        const uint32_t width = Word(4), height = Word(5), lineBytes = Word(12);
        // The pixels follow the header, whose length is word 0, and a colour map with word 19
        // entries.
        const size_t start = size_t(Word(0)) + size_t(Word(19)) * colourBytes;
        // Pixels of four bytes, the lowest first: blue, green, red and one unused.
        if (Word(11) != 32 || Word(7) != 0 || start + size_t(lineBytes) * height > bytes.size())
            throw std::runtime_error("The display's screen is in a form that this does not read");
        Texture picture("display", int(width), int(height));
        const std::span<Pixel> pixels = picture.EditPixels();
        for (uint32_t row = 0; row < height; ++row) {
            const auto* line = reinterpret_cast<const uint8_t*>(bytes.data() + start + size_t(row) * lineBytes);
            // The dump starts with the top row and the texture with the bottom one: at a height of
            // 720, row 0 goes to row 719.
            Pixel* to = &pixels[size_t(height - 1 - row) * width];
            for (uint32_t x = 0; x < width; ++x) to[x] = {line[4 * x + 2], line[4 * x + 1], line[4 * x], 255};
        }
        return picture;
    }

private:
    static constexpr size_t headerWords = 25;
    static constexpr size_t colourBytes = 12;

    uint32_t Word(size_t index) const {
        // The highest word asked for is 19, so this check of 25 covers each call.
        if (bytes.size() < headerWords * 4) throw std::runtime_error("The display's screen has no header");
        const auto* word = reinterpret_cast<const uint8_t*>(bytes.data() + index * 4);
        return uint32_t(word[0]) << 24 | uint32_t(word[1]) << 16 | uint32_t(word[2]) << 8 | word[3];
    }

    std::string bytes;
};

/// The display writes its process and its number once it is ready, and its screen to the folder.
FILE* Start(const std::filesystem::path& folder, glm::ivec2 size) {
    // The shell's `exec` keeps its process id, so the number echoed is that of `timeout`, which
    // passes a SIGTERM on to Xvfb.
    const std::string command = Format(
        "echo $$; exec timeout 900 Xvfb -displayfd 1 -noreset -screen 0 {0}x{1}x24 -fbdir {2}", size.x, size.y, folder);
    return popen(command.c_str(), "r");
}

}  // namespace

VirtualDisplay::VirtualDisplay(glm::ivec2 size) : size(size), output(Start(folder.Path(), size)) {
    int number = 0;
    // The read blocks until Xvfb reports its number, so the display is ready once the constructor
    // returns.
    if (!output || std::fscanf(output, "%d %d", &process, &number) != 2) throw std::runtime_error("Xvfb did not start");
    name = Format(":{0}", number);
}

VirtualDisplay::~VirtualDisplay() {
    // The signal must come first, since pclose waits for the process to end.
    kill(process, SIGTERM);
    pclose(output);
}

Texture VirtualDisplay::Picture() const {
    return WindowDump(Files::Read(folder / "Xvfb_screen0")).Picture();
}

void VirtualDisplay::Click(Vector2 point) const {
    Send(Format("mousemove {0} click 1", OnScreen(point)));
}

void VirtualDisplay::Drag(Vector2 from, Vector2 to) const {
    std::string actions = Format("mousemove {0} mousedown 1 sleep 0.1", OnScreen(from));
    for (int step = 1; step <= DragSteps; ++step) {
        // From x 0 to 120 the stops are 10, 20 and so on, the last exactly on the target.
        actions += Format(" sleep 0.05 mousemove {0}", OnScreen(from + (to - from) * (float(step) / DragSteps)));
    }
    Send(actions + " mouseup 1");
}

void VirtualDisplay::Press(std::string_view key, int times) const {
    Send(Format("key --delay 0 --repeat {0} {1}", times, key));
}

void VirtualDisplay::Type(std::string_view text) const {
    Send(Format("type --delay 0 '{0}'", text));
}

void VirtualDisplay::Send(std::string_view actions) const {
    const std::string command = Format("DISPLAY={0} xdotool {1}", name, actions);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("xdotool failed: " + command);
}

std::string VirtualDisplay::OnScreen(Vector2 point) const {
    // Xdotool counts y from the top: on a height of 720, a y of 20 becomes 700.
    return Format("{0:0} {1:0}", point.x, float(size.y) - point.y);
}

}  // namespace Vorlen::Testing
