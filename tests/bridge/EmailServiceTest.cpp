/*
 * Sends mails through the real curl client to a relay script, which runs as a separate process and
 * writes what it received into files of the test's folder. The tests compare those files and the
 * statuses that the service hands back. The relay has to be up before the service is made, because
 * its port is one of the service's fields. The tests of refused, cancelled and invalid input run
 * without a relay.
 */
#include <thread>

#include "backends/curl/CurlMailClient.h"
#include "bridge/outbound/EmailService.h"
#include "engine/assets/TextAsset.h"
#include "engine/render/Texture.h"
#include "engine/render/image/ImageCodec.h"
#include "engine/runtime/Files.h"
#include "tests/support/EngineTest.h"
#include "tools/packer/Cooker.h"

using namespace Vantel;
using Pelmar::Services::EmailService;
using Status = EmailService::EmailStatus;
using testing::ElementsAre;

namespace {

struct EmailTest : Testing::EngineTest {
    EmailTest() { engine->Attach<MailClient>(curl); }
    ~EmailTest() override { StopEngine(); }

    void StartRelay(bool trusted) {
        const std::string certificate = folder / "cert.pem";
        Packer::RunProgram({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                            "-subj", "/CN=relay", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                            folder / "key.pem", "-out", certificate});
        // Debian's own Python is the one that has the relay's library.
        const std::string script = Testing::SourceFolder() / "tests/bridge/relay.py";
        relay.reset(
            popen(fmt::format("/usr/bin/python3 -W ignore '{}' '{}'", script, folder.Path().string()).c_str(), "w"));
        // The port file is the sign that the relay is up; 3000 waits of 10 ms give it about 30
        // seconds.
        for (int tries = 0; tries < 3000 && !Exists("port"); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds{10});
        MakeService(fmt::format("_host: 127.0.0.1, _port: {}, _trustedCertificate: '{}'", Received("port"),
                                trusted ? certificate : ""));
    }

    void MakeService(const std::string& fields) {
        service = Make("Pelmar.Services.EmailService: {" + fields + "}")->GetComponent<EmailService>();
    }

    void Send(const std::string& password, const std::string& subject = "Hello",
              const std::vector<EmailService::Attachment>& attachments = {},
              const std::string& recipient = "bo@example.org") {
        // A line with a lone dot would end the message in SMTP unless the sender escapes it, and
        // the ü needs an encoding.
        service->Send_Email(
            "ana@example.org", password, recipient, subject, "One\n.\nTwo ü",
            [this](Status status) { statuses.push_back(status); }, attachments);
    }

    bool Exists(const char* name) const { return std::filesystem::exists(folder / name); }
    std::string Received(const char* name) const { return std::string{AsText(Files::Read(folder / name))}; }

    CurlMailClient curl;
    // pclose waits for the process to end, so the relay script has to leave once its input is
    // closed.
    std::unique_ptr<std::FILE, decltype(&pclose)> relay{nullptr, &pclose};
    Handle<EmailService> service;
    std::vector<Status> statuses;
    Shared<Texture> picture = MakeShared<Texture>(300, 200, Color32{0, 163, 224, 255});
};

TEST_F(EmailTest, AMailWithAPictureArrivesWhole) {
    StartRelay(true);
    const std::string subject = "Grüße aus dem All, wo die Überschriften länger sind als eine Zeile";
    Send("open sesame", subject, {{"sky.png", picture}});
    Step();
    ASSERT_THAT(statuses, ElementsAre(Status::Success));
    EXPECT_EQ(Received("login"), "ana@example.org");
    EXPECT_EQ(Received("envelope"), "ana@example.org bo@example.org");
    EXPECT_EQ(Received("subject"), subject);
    EXPECT_EQ(Received("body"), "One\n.\nTwo ü");
    EXPECT_EQ(Files::Read(folder / "sky.png"), EncodePng(picture->Pixels()));
}

TEST_F(EmailTest, AWrongPasswordFailsAndIsNotLogged) {
    StartRelay(true);
    // The relay records the login and then refuses it, so no envelope follows; the service reports
    // this as NoInternet too.
    Send("close sesame");
    Step();
    EXPECT_THAT(statuses, ElementsAre(Status::NoInternet));
    EXPECT_TRUE(Exists("login") && !Exists("envelope"));
    EXPECT_EQ(TakeLogged("sesame"), 0);
}

TEST_F(EmailTest, ARelayThatIsNotTrustedNeverSeesTheLogin) {
    // Without the certificate the connection fails before the password is sent.
    StartRelay(false);
    Send("open sesame");
    Step();
    EXPECT_THAT(statuses, ElementsAre(Status::NoInternet));
    EXPECT_FALSE(Exists("login"));
}

TEST_F(EmailTest, AMessageThatCannotBeBuiltIsRefusedAtOnce) {
    MakeService({});
    // A line break in a subject, a recipient or a file name would start a header or command of its
    // own.
    Send("", "Hello\r\nBcc: eve@example.org");
    Send("", "Hello", {}, "bo@example.org\nRCPT TO:<eve@example.org>");
    Send("", "Hello", {{"a\rb.png", picture}});
    // One unusable attachment refuses the whole mail, even after a good one.
    Send("", "Hello", {{"sky.png", picture}, {"note.txt", MakeShared<TextAsset>()}});
    Step();
    EXPECT_THAT(statuses,
                ElementsAre(Status::BadEmail, Status::BadEmail, Status::BadEmail, Status::UnrecognizedFileType));
}

TEST_F(EmailTest, ACancelledSendIsNotASentOne) {
    // Static, because the engine stops in the fixture's destructor, when the locals of the test
    // are already gone.
    static struct : MailClient {
        void Send(const MailRelay&, const std::string&, const Mail&, std::stop_token stop) override {
            while (!stop.stop_requested()) std::this_thread::yield();
            throw std::runtime_error("aborted");
        }
    } endless;
    engine->Attach<MailClient>(endless);
    MakeService({});
    Send("open sesame");
    service->Destroy();
    engine->Step(FrameTime);
    Step();
    EXPECT_THAT(statuses, ElementsAre(Status::NoInternet));
    EXPECT_EQ(TakeLogged("Email Send Canceled"), 1);
}

TEST_F(EmailTest, AddressesAreValidatedByTheirForm) {
    // One newline at the end is accepted, two are not.
    for (const char* valid : {"a.b+c@mail-box.org", "A.B+C@MAIL-BOX.ORG", "x@y.z\n"})
        EXPECT_TRUE(EmailService::IsEmailValid(valid)) << valid;
    for (const char* invalid :
         {"", "a@org", "a..b@c.org", "a@-b.org", "a@b-.org", "a@b.org.", "a@b@c.org", "a b@c.org", "x@y.z\n\n"}) {
        EXPECT_FALSE(EmailService::IsEmailValid(invalid)) << invalid;
    }
}

} // namespace
