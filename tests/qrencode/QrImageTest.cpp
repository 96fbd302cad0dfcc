/*
 * Tests CreateQRImage, which writes text as a QR code into a 24-bit BMP whose size grows with a
 * per-module pixel setting. Each test works in its own temporary folder, made in SetUp and removed
 * in TearDown. Pictures are checked in two ways: by decoding them with the external zbarimg
 * program, and by reading BMP header fields and pixels directly. Further tests cover replacing an
 * existing file, drive-letter paths that the drive map resolves to a real folder, and inputs that
 * must fail without leaving any file behind.
 */
#include "qrencode/QrImage.h"

#include "platform/DriveMap.h"

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Runs zbarimg on a picture and returns what it decoded (raw bytes, without
// the trailing newline), or nothing when it found no code.
std::optional<std::string> Decode(const fs::path& picture)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's stdout goes into the pipe and its stderr to /dev/null. Both original pipe ends
    // are then closed in the child, so only its stdout holds the write end.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    std::string file = picture.string();
    char program[] = "zbarimg";
    char raw[] = "--raw";
    char quiet[] = "-q";
    char* argv[] = {program, raw, quiet, file.data(), nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    // The parent closed its own write end just above, so read returns 0 once zbarimg's stdout
    // closes. Reading everything before waitpid also keeps the child from blocking on a full pipe.
    std::string output;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<size_t>(got));
    }
    ::close(pipeFds[0]);
    int status = 0;
    // spawned is tested first, so waitpid is never called with pid still at -1; a nonzero exit
    // also counts as no result.
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    // Only one trailing newline is dropped, so decoded text that itself ends in a newline keeps
    // the rest.
    if (!output.empty() && output.back() == '\n') {
        output.pop_back();
    }
    return output;
}

std::vector<uint8_t> ReadBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t U32(const std::vector<uint8_t>& bytes, size_t at)
{
    // Little-endian 32-bit read; the top byte is widened to uint32_t first, so shifting it by 24
    // stays unsigned.
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

class QrImageTest : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the XXXXXX in place, so the pattern string becomes the created folder's
        // path.
        std::string pattern = (fs::temp_directory_path() / "dadovizud-qr-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override
    {
        // Resets the C: root that DrivePathsGoThroughTheDriveMap points into this folder, before
        // the folder is removed.
        SetDriveRoot('C', "");
        fs::remove_all(dir);
    }

    size_t EntriesInDir() const
    {
        return std::distance(fs::directory_iterator(dir), fs::directory_iterator());
    }

    fs::path dir;
};

// A repair payload as the repair window builds it: JSON with Chinese texts.
std::string RepairPayload()
{
    std::string payload
        = R"({"uuid":"6f1c2a7e-93b4-4d15-a0e2-5c8d7f3b1e90","model":"PX20-ML","producer":"科德数控",)"
          R"("company":"大连机床集团有限公司","name":"张三","phone":"13812345678","rphone":"13987654321",)"
          R"("problem":")";
    // Keeps appending until at least 560 bytes, so the payload passes the over-500-bytes check at
    // the end of WrittenPictureDecodesToTheText.
    while (payload.size() < 560) {
        payload += "主轴异响，换刀时报警 ALM-1024；";
    }
    return payload + R"("})";
}

} // namespace

TEST_F(QrImageTest, WrittenPictureDecodesToTheText)
{
    struct Case {
        std::string text;
        int setting;
    };
    const Case cases[] = {
        {"https://kdcloud.example.com/bind?uuid=6f1c2a7e-93b4-4d15-a0e2-5c8d7f3b1e90&code=4821", 4},
        {RepairPayload(), 6},
    };
    for (const Case& c : cases) {
        // Both cases write the same file name, so the second run also overwrites the first
        // picture.
        const fs::path file = dir / "code.bmp";
        ASSERT_TRUE(CreateQRImage(c.text.c_str(), &c.setting, file.c_str()));
        EXPECT_EQ(Decode(file), c.text) << c.text.size() << " bytes";
    }
    EXPECT_GT(RepairPayload().size(), 500u);
}

TEST_F(QrImageTest, PictureIs24BitBlackOnWhiteWithQuietZone)
{
    const fs::path file = dir / "bind.bmp";
    for (int setting : {4, 6}) {
        ASSERT_TRUE(CreateQRImage("KD-BIND-0001", &setting, file.c_str()));
        const std::vector<uint8_t> bytes = ReadBytes(file);
        ASSERT_GT(bytes.size(), 54u);
        EXPECT_EQ(bytes[0], 'B');
        EXPECT_EQ(bytes[1], 'M');
        // BMP header: offset 2 holds the file size, 10 the start of the pixel rows, 18 and 22 the
        // width and height, and 28 the bits per pixel.
        EXPECT_EQ(U32(bytes, 2), bytes.size());
        const uint32_t offset = U32(bytes, 10);
        const uint32_t width = U32(bytes, 18);
        EXPECT_EQ(U32(bytes, 22), width);
        EXPECT_EQ(bytes[28], 24);
        // "KD-BIND-0001" fits version 1: 21 modules plus 4 quiet ones each side.
        EXPECT_EQ(width, static_cast<uint32_t>((21 + 8) * setting));

        // Rows are padded to a multiple of 4 bytes. With setting 6 the width is 29 * 6 = 174
        // pixels, or 522 bytes, padded to 524. With setting 4 it is 116 pixels, or 348 bytes, with
        // no padding.
        const size_t stride = (width * 3 + 3) & ~3u;
        auto pixel = [&](uint32_t x, uint32_t yFromTop) {
            // A positive height stores rows bottom-up, so row yFromTop is row width - 1 - yFromTop
            // (height equals width). Only the first byte of each 3-byte pixel is read.
            return bytes.at(offset + (width - 1 - yFromTop) * stride + x * 3);
        };
        const uint32_t quiet = 4 * setting;
        // The quiet zone is 4 modules of setting pixels each, which is 16 pixels for setting 4.
        // The last quiet row at the top, the last quiet column at the left and the first quiet row
        // at the bottom must all be white across the picture.
        for (uint32_t i = 0; i < width; ++i) {
            EXPECT_EQ(pixel(i, quiet - 1), 0xFF);
            EXPECT_EQ(pixel(quiet - 1, i), 0xFF);
            EXPECT_EQ(pixel(i, width - quiet), 0xFF);
        }
        // The finder pattern's corner module sits top-left right after the quiet zone.
        EXPECT_EQ(pixel(quiet, quiet), 0x00);
        // A module is setting pixels wide, so the far corner of the first module is black too.
        EXPECT_EQ(pixel(quiet + setting - 1, quiet + setting - 1), 0x00);
    }
}

TEST_F(QrImageTest, ReplacesAnEarlierFileAndLeavesNoTemporaryFile)
{
    const fs::path file = dir / "bind.bmp";
    std::ofstream(file) << "an older picture";
    const int setting = 4;
    ASSERT_TRUE(CreateQRImage("second", &setting, file.c_str()));
    EXPECT_EQ(Decode(file), "second");
    // Exactly one entry means the new picture replaced the old file and nothing written along the
    // way was left beside it.
    EXPECT_EQ(EntriesInDir(), 1u);
}

TEST_F(QrImageTest, DrivePathsGoThroughTheDriveMap)
{
    // Maps drive C: to the temporary folder; TearDown resets it.
    SetDriveRoot('C', dir.string());
    fs::create_directories(dir / "ProgramData" / "KdCloudAdapter");
    const int setting = 4;
    // Through the mapping, the backslash path resolves to
    // dir/ProgramData/KdCloudAdapter/repair.bmp.
    ASSERT_TRUE(CreateQRImage("mapped", &setting, "C:\\ProgramData\\KdCloudAdapter\\repair.bmp"));
    EXPECT_EQ(Decode(dir / "ProgramData" / "KdCloudAdapter" / "repair.bmp"), "mapped");
}

TEST_F(QrImageTest, FailuresWriteNothing)
{
    const fs::path file = dir / "x.bmp";
    const int good = 4;
    const int zero = 0;
    const int huge = 17;
    const std::string tooLong(3000, 'x'); // above the 2331 bytes of version 40 at level M
    EXPECT_FALSE(CreateQRImage(nullptr, &good, file.c_str()));
    EXPECT_FALSE(CreateQRImage("text", nullptr, file.c_str()));
    EXPECT_FALSE(CreateQRImage("text", &good, nullptr));
    EXPECT_FALSE(CreateQRImage("", &good, file.c_str()));
    EXPECT_FALSE(CreateQRImage("text", &good, ""));
    EXPECT_FALSE(CreateQRImage("text", &zero, file.c_str()));
    // Setting 17 is refused, while settings 4 and 6 are accepted in the other tests.
    EXPECT_FALSE(CreateQRImage("text", &huge, file.c_str()));
    EXPECT_FALSE(CreateQRImage(tooLong.c_str(), &good, file.c_str()));
    EXPECT_FALSE(CreateQRImage("text", &good, (dir / "missing" / "x.bmp").c_str()));
    EXPECT_FALSE(CreateQRImage("text", &good, dir.c_str())); // a folder, not a file
    // None of the refused calls, including those given a usable output path, left a file in the
    // folder.
    EXPECT_EQ(EntriesInDir(), 0u);
}
