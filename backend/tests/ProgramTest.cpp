// SPDX-License-Identifier: MIT
#include "support/Audio.h"
#include "support/ServerProgram.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <boost/asio/local/datagram_protocol.hpp>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <future>

using namespace Qt::StringLiterals;

namespace {

struct Outcome {
    int code = -1;
    std::string output;
    std::string errors;
};

class ProgramTest : public testing::Test {
protected:
    QString write(const QString &name, const QByteArray &content) const
    {
        auto path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

    Outcome run(const QStringList &arguments, const QStringList &environment = {}) const
    {
        QProcess process;
        process.setEnvironment(QProcess::systemEnvironment() + environment);
        process.start(QStringLiteral(QUILLO_BACKEND_PROGRAM), arguments);
        process.waitForFinished();
        return {process.exitCode(), process.readAllStandardOutput().toStdString(),
                process.readAllStandardError().toStdString()};
    }

    QTemporaryDir folder;
    QString database = folder.filePath(u"new/backend.db"_s);
};

} // namespace

TEST_F(ProgramTest, NamesTheLineAndTheKeyOfABadValue)
{
    const auto emptyKey = write(u"empty"_s, "\n");
    const auto key = write(u"key"_s, "sk-x\n");
    struct Case {
        QByteArray file;
        QStringList arguments;
        QStringList environment;
        const char *message;
    };
    const std::vector<Case> cases{
        {"# ok\n\nfree-tokens = \"x\"\n", {}, {}, ":3: free-tokens must be a whole number"},
        {"port = 1\nprot = 2\n", {}, {}, ":2: prot is no option"},
        {"port = 1\n[packs]\n", {}, {}, ":2: packs must be a text"},
        {"port = = 2\n", {}, {}, ":1: "},
        {"port = 1\ntrusted-proxies = [\"::1\", true]\n", {}, {}, ":2: trusted-proxies must be a text"},
        {"database = \"/file\"\ndatabase-file = \"" + key.toUtf8() + "\"\n",
         {},
         {},
         ":1: database must not be set beside"},
        {"address = \"0.0.0.0\"\n", {}, {}, "--public-url is needed"},
        {"packs = [\"10=0\"]\n", {}, {}, ":1: packs must be a list of tokens=price"},
        {"openai-base-url = \"http://example.org/v1\"\nopenai-key-file = \"" + key.toUtf8() + "\"\n",
         {u"--engine=openai"_s},
         {},
         ":1: openai-base-url must begin with https"},
        {{}, {}, {u"QUILLO_BACKEND_PORT=65536"_s}, "QUILLO_BACKEND_PORT must be"},
        {{}, {}, {u"QUILLO_BACKEND_PROT=1"_s}, "QUILLO_BACKEND_PROT is no option"},
        {{}, {u"--config"_s, folder.path()}, {}, "can't be read"},
        {{}, {u"--database=mysql://user@host/name"_s}, {}, "--database must be a file or"},
        {{}, {u"--engine=command"_s}, {}, "--command must name the program"},
        {{}, {u"--engine=wyoming"_s, u"--wyoming-server=host"_s}, {}, "--wyoming-server must be a host and a port"},
        {{}, {u"--port=x"_s}, {}, "--port must be"},
        {{}, {u"--address=localhost"_s}, {}, "--address must be"},
        {{}, {u"--trusted-proxies=::1,10.0.0.0/33"_s}, {}, "--trusted-proxies must be IP addresses"},
        {{}, {u"--monitor=127.0.0.1"_s}, {}, "--monitor must be an IP address and a port"},
        {{}, {u"--engine=none"_s}, {}, "--engine must be pocketsphinx or openai"},
        {{}, {u"--public-url=example.org"_s}, {}, "--public-url must begin with"},
        {{}, {u"--config=/nonexistent"_s}, {}, "--config /nonexistent can't be read"},
        {{}, {u"--checkout=stripe"_s}, {}, "--public-url is needed"},
        {{}, {u"--checkout=stripe"_s, u"--public-url=https://example.org"_s}, {}, "--stripe-key-file is needed"},
        {{}, {u"--engine=openai"_s, u"--openai-key-file"_s, emptyKey}, {}, "must hold one key"},
        {{}, {u"--unknown"_s}, {}, "unknown"},
        {{}, {u"start"_s}, {}, "there is no command \"config check start\""},
    };
    for (const auto &[file, arguments, environment, message] : cases) {
        auto all = QStringList{u"config"_s, u"check"_s} + arguments;
        if (!file.isEmpty()) {
            all += {u"--config"_s, write(u"backend.toml"_s, file)};
        }
        const auto [code, output, errors] = run(all, environment);
        EXPECT_EQ(code, 2) << message;
        EXPECT_THAT(errors, testing::AllOf(testing::HasSubstr(message), testing::EndsWith("\n")));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
        EXPECT_EQ(output, "");
    }
}

TEST_F(ProgramTest, HasItsOptionsAndCommandsInTheManualPage)
{
    QFile manual(QStringLiteral(QUILLO_BACKEND_MANUAL));
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly));
    const auto page = manual.readAll();
    const auto help = QString::fromStdString(run({u"--help"_s}).output);
    int found = 0;
    for (const auto &line : help.split(u'\n')) {
        static const QRegularExpression named(u"^  (--[a-z-]+) <|^  ([a-z]+( [A-Za-z]+)*)  "_s);
        const auto match = named.match(line);
        const auto name = match.captured(match.lastCapturedIndex() == 1 ? 1 : 2);
        if (match.hasMatch() && name != u"command"_s) {
            ++found;
            EXPECT_TRUE(page.contains(QString(name).replace(u'-', u"\\-"_s).toUtf8())) << name.toStdString();
        }
    }
    EXPECT_GT(found, 30);
}

TEST_F(ProgramTest, PrefersTheCommandLineToTheEnvironmentToTheFile)
{
    const auto config = write(u"backend.toml"_s, "database = \"/file\"\nfree-tokens = 7\ntrusted-proxies = [\"::1\"]\n"
                                                 "checkout = \"stripe\"\npublic-url = \"https://example.org\"\n");
    const QStringList command{u"config"_s, u"check"_s, u"--config"_s, config};
    write(u"stripe-key"_s, "sk-x");
    write(u"stripe-webhook-secret"_s, "whsec-x");
    const auto credentials = u"CREDENTIALS_DIRECTORY="_s + folder.path();
    const auto variable = u"QUILLO_BACKEND_DATABASE=postgresql://user:secret@host/variable"_s;
    EXPECT_THAT(run(command, {credentials}).output, testing::HasSubstr(" /file."));
    EXPECT_THAT(run(command, {credentials, variable}).output, testing::HasSubstr(" postgresql://user@host/variable."));
    EXPECT_THAT(run(command + QStringList{u"--database=/line"_s}, {credentials, variable}).output,
                testing::HasSubstr(" /line."));
}

TEST_F(ProgramTest, LeavesEverySettingOfTheServiceToItsFile)
{
    QFile unit(QStringLiteral(QUILLO_BACKEND_PACKAGING "/systemd/quillo-backend.service"));
    ASSERT_TRUE(unit.open(QIODevice::ReadOnly));
    QStringList environment;
    for (const auto &line : QString::fromUtf8(unit.readAll()).split(u'\n')) {
        if (line.startsWith(u"Environment="_s)) {
            environment.append(line.section(u'=', 1).replace(u"%d"_s, folder.path()));
        }
    }
    QFile packaged(QStringLiteral(QUILLO_BACKEND_PACKAGING "/quillo-backend.toml"));
    ASSERT_TRUE(packaged.open(QIODevice::ReadOnly));
    auto settings = packaged.readAll();
    write(u"quillo-backend.toml"_s, settings);
    const QStringList command{u"config"_s, u"check"_s};
    EXPECT_THAT(run(command, environment).output, testing::HasSubstr(" /var/lib/quillo-backend/backend.db."));
    write(u"quillo-backend.toml"_s,
          settings.replace("\ndatabase = ", "\n#").replace("\n#database = ", "\ndatabase = "));
    EXPECT_THAT(run(command, environment).output, testing::HasSubstr(" postgresql://quillo@/quillo."));
    write(u"quillo-backend.toml"_s, settings.replace("\ndatabase = ", "\n#"));
    write(u"database"_s, "postgresql://user:secret@host/credential\n");
    EXPECT_THAT(run(command, environment + QStringList{u"CREDENTIALS_DIRECTORY="_s + folder.path()}).output,
                testing::HasSubstr(" postgresql://user@host/credential."));
}

TEST_F(ProgramTest, WarnsOfWhatOthersCanReadOrTake)
{
    const auto key = write(u"key"_s, "sk-x\n");
    const QStringList command{u"config"_s, u"check"_s, u"--engine=openai"_s, u"--openai-key-file"_s, key};
    EXPECT_EQ(run(command).errors, "");
    QFile::setPermissions(key, QFile::ReadOwner | QFile::ReadOther);
    EXPECT_THAT(run(command).errors, testing::HasSubstr("can read " + key.toStdString()));

    ServerProgram everywhere({u"--database"_s, database, u"--address=0.0.0.0"_s, u"--public-url=http://quillo.test"_s});
    EXPECT_EQ(everywhere.stop(), 0);
    EXPECT_THAT(everywhere.process().readAllStandardError().toStdString(),
                testing::HasSubstr("give themselves tokens"));
}

TEST_F(ProgramTest, ServesWhileItsOperatorLooksAfterTheDevices)
{
    ServerProgram server({u"--database"_s, database, u"--free-tokens=5"_s});
    EXPECT_EQ(QFile::permissions(QFileInfo(database).path()) & (QFile::ExeGroup | QFile::ExeOther), 0);
    const auto device = registeredAt(server.port());
    const auto id = QString::fromStdString(device).section(u' ', 2).section(u'.', 0, 0);
    const auto operate = [&](const QStringList &words) { return run(words + QStringList{u"--database"_s, database}); };
    const auto balance = [&] { return server.connect().send("GET", "/v1/balance", device); };

    server.connect().send("POST", "/v1/devices", {}, R"({"platform":"\u001b[2J\n"})");
    EXPECT_THAT(operate({u"devices"_s, u"list"_s}).output,
                testing::AllOf(testing::HasSubstr(id.toStdString()), testing::HasSubstr(R"(\u001b[2J\u000a)")));
    EXPECT_EQ(operate({u"devices"_s, u"grant"_s, id, u"37"_s}).code, 0);
    EXPECT_EQ(operate({u"devices"_s, u"grant"_s, id, u"-2"_s}).code, 0);
    EXPECT_EQ(balance().balance(), 40);
    EXPECT_EQ(operate({u"devices"_s, u"grant"_s, id, u"-41"_s}).code, 1);
    EXPECT_EQ(operate({u"devices"_s, u"grant"_s, id, u"x"_s}).code, 2);
    EXPECT_THAT(operate({u"devices"_s, u"unmeter"_s, id}).output, testing::HasSubstr("unmetered"));
    EXPECT_EQ(balance().body, R"({"balance":40,"unmetered":true})");
    EXPECT_THAT(operate({u"devices"_s, u"meter"_s, id}).output, testing::Not(testing::HasSubstr("unmetered")));
    EXPECT_THAT(operate({u"ledger"_s, id}).output, testing::ContainsRegex("5  grant(.|\n)*37  operator"));
    const auto copy = folder.filePath(u"copy"_s);
    EXPECT_EQ(operate({u"backup"_s, copy}).code, 0);
    EXPECT_EQ(QFile::permissions(copy) & (QFile::ReadGroup | QFile::ReadOther), 0);
    const QStringList elsewhere{u"--database"_s, folder.filePath(u"restored.db"_s)};
    EXPECT_EQ(run(QStringList{u"restore"_s, copy} + elsewhere).code, 0);
    EXPECT_EQ(run(QStringList{u"restore"_s, copy} + elsewhere).code, 1); // over what is there
    EXPECT_EQ(run(QStringList{u"devices"_s, u"list"_s} + elsewhere).output, operate({u"devices"_s, u"list"_s}).output);
    EXPECT_THAT(operate({u"check"_s}).output, testing::HasSubstr("2 devices, and every balance is explained"));
    QFile::resize(copy, QFileInfo(copy).size() / 2);
    EXPECT_THAT(run({u"check"_s, u"--database"_s, copy}).errors, testing::HasSubstr("malformed"));
    EXPECT_EQ(operate({u"devices"_s, u"revoke"_s, id}).code, 0);
    EXPECT_EQ(balance().status, 401);
    EXPECT_THAT(operate({u"devices"_s, u"show"_s, id}).output, testing::HasSubstr("revoked"));
    EXPECT_EQ(operate({u"devices"_s, u"show"_s, u"nobody"_s}).code, 1);
    EXPECT_EQ(operate({u"devices"_s, u"list"_s, u"--checkout=stripe"_s}).code, 0); // whose keys only the server needs
    const auto mistyped = folder.filePath(u"mistyped.db"_s);
    EXPECT_EQ(run({u"devices"_s, u"list"_s, u"--database"_s, mistyped}).code, 1);
    EXPECT_FALSE(QFile::exists(mistyped));
    EXPECT_EQ(server.stop(), 0);
}

TEST_F(ProgramTest, ReadsItsSettingsAnewAndOutlivesItsLog)
{
    const auto config = write(u"backend.toml"_s, "registrations-per-hour = 0\n");
    ServerProgram server({u"--database"_s, database, u"--config"_s, config});
    const auto reload = [&](const char *settings, const QByteArray &told) {
        write(u"backend.toml"_s, settings);
        ::kill(static_cast<pid_t>(server.pid()), SIGHUP);
        server.process().setReadChannel(QProcess::StandardError);
        EXPECT_THAT(server.readLine().toStdString(), testing::HasSubstr(told.toStdString()));
    };
    const auto registration = [&] {
        return server.connect().send("POST", "/v1/devices", {}, R"({"platform":"linux"})").status;
    };
    reload("registrations-per-hour = 1\n", "read anew");
    EXPECT_EQ(registration(), 200);
    EXPECT_EQ(registration(), 429);
    reload("registrations-per-hour = -1\n", "stay as they were");
    EXPECT_EQ(registration(), 429);
    server.process().closeReadChannel(QProcess::StandardError);
    ::kill(static_cast<pid_t>(server.pid()), SIGHUP);
    EXPECT_EQ(registration(), 429);
    EXPECT_EQ(server.stop(), 0);
}

TEST_F(ProgramTest, RefusesRecordingsAndChargesNothingWhileTheDiskIsFull)
{
    ServerProgram server({u"--database"_s, database, u"--engine=command"_s, u"--command=echo,hello"_s});
    const auto device = registeredAt(server.port());
    const auto transcribe = [&] {
        return server.connect().send("POST", "/v1/transcribe", device + std::string(multipartHeader),
                                     multipart(tone()));
    };
    const auto letWrite = [&](rlim_t bytes) {
        const rlimit limit{bytes, RLIM_INFINITY};
        ::prlimit(static_cast<pid_t>(server.pid()), RLIMIT_FSIZE, &limit, nullptr);
    };
    EXPECT_EQ(transcribe().balance(), 3598);
    letWrite(1);
    EXPECT_EQ(transcribe().error(), "unavailable");
    EXPECT_EQ(server.connect().send("GET", "/readyz").status, 503);
    EXPECT_EQ(server.connect().send("GET", "/healthz").status, 200);
    letWrite(RLIM_INFINITY);
    EXPECT_EQ(server.connect().send("GET", "/readyz").status, 200);
    EXPECT_EQ(transcribe().balance(), 3596);
}

TEST_F(ProgramTest, RefusesATranscriptionThatOutlastsItsStop)
{
    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor upstream(io, {boost::asio::ip::address_v4::loopback(), 0});
    const auto url = u"http://127.0.0.1:%1"_s.arg(upstream.local_endpoint().port());
    ServerProgram server(
        {u"--database"_s, database, u"--stop-timeout=0"_s, u"--engine=openai"_s, u"--openai-base-url"_s, url});
    auto client = server.connect();
    const auto body = multipart(tone());
    client.write("POST /v1/transcribe HTTP/1.1\r\nHost: test\r\n" + registeredAt(server.port()) +
                 std::string(multipartHeader) + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    const auto asked = upstream.accept(); // and never answered
    auto stopped = std::async(std::launch::async, [&] { return client.receive(); });
    EXPECT_EQ(server.stop(), 0);
    EXPECT_EQ(stopped.get().error(), "server_busy");
}

TEST_F(ProgramTest, TakesItsSocketFromSystemdAndTellsItThatItIsReady)
{
    // Passed as systemd would: descriptor 3, for this process id, with a datagram socket for what the program tells.
    boost::asio::io_context io;
    const boost::asio::ip::tcp::acceptor acceptor(io, {boost::asio::ip::address_v4::loopback(), 0});
    const auto notifications = folder.filePath(u"notify"_s).toStdString();
    boost::asio::local::datagram_protocol::socket manager(io, {notifications});
    QProcess process;
    auto environment = QProcess::systemEnvironment();
    environment += {u"LISTEN_FDS=1"_s, u"NOTIFY_SOCKET="_s + QString::fromStdString(notifications)};
    process.setEnvironment(environment);
    const auto descriptor = const_cast<boost::asio::ip::tcp::acceptor &>(acceptor).native_handle();
    process.setChildProcessModifier([descriptor] { ::dup2(descriptor, 3); });
    process.start(u"/bin/sh"_s, {u"-c"_s, u"LISTEN_PID=$$ exec \"$0\" --database \"$1\""_s,
                                 QStringLiteral(QUILLO_BACKEND_PROGRAM), database});
    std::string told(64, '\0');
    told.resize(manager.receive(boost::asio::buffer(told)));
    EXPECT_EQ(told, "READY=1");
    HttpClient client(acceptor.local_endpoint().port());
    EXPECT_EQ(client.send("GET", "/v1/balance").status, 401);
    process.terminate();
    ASSERT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.exitCode(), 0);
}
