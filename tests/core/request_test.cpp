// The fields that GetRequestParam fills, and which of them are sent.
#include "support/Host.h"
#include "support/Rows.h"

#include <QMetaType>
#include <QTimeZone>

#include <stdexcept>
#include <utility>

using namespace testing_support;
using APIModule::CAPIModule;
using APIModule::RequestParam;

namespace {

constexpr const char* kGetRequestParam = "APIModule::CAPIModule::GetRequestParam";
constexpr const char* kBuildRequest = "APIModule::CAPIModulePrivate::BuildRequest";
constexpr const char* kExecuteFuncs = "APIModule::CAPIModule::ExecuteFuncs";
constexpr const char* kWithoutDialog = "APIModule::CAPIModulePrivate::ExecuteRequestWithoutWaitDlg";

class Request : public Host {
protected:
    int Fill(RequestParam* pParam, int nServerId, const QString& url = QStringLiteral("/path"))
    {
        return CAPIModule::GetInstance().GetRequestParam(pParam, APIModule::Method_Put, url, nServerId,
                                                         QStringLiteral("{\"a\":\"\u00fc\"}"), QStringLiteral("seq-1"),
                                                         33, true);
    }
};

TEST_F(Request, DescriptionHasDefaults)
{
    const RequestParam param;
    EXPECT_EQ(param.nPort, 443);
    EXPECT_EQ(param.nTimeout, 10);
    EXPECT_TRUE(param.bHttps);
    EXPECT_FALSE(param.bCompress);
    EXPECT_EQ(param.eMethod, APIModule::Method_Get);
    EXPECT_EQ(param.strIp + param.strUrl + param.strBody + param.strToken + param.strSequence, "");
    EXPECT_TRUE(param.bExcludeUserInput);
}

TEST_F(Request, DescriptionIsFilled)
{
    users.servers[1] = {"first.example", 8443, "token-1"};
    users.servers[7] = {"seventh.example", 80, ""};
    RequestParam param;
    param.bExcludeUserInput = false;
    ASSERT_EQ(Fill(&param, 7), 0);
    EXPECT_EQ(param.strIp, "seventh.example");
    EXPECT_EQ(param.nPort, 80);
    EXPECT_EQ(param.strToken, "");
    EXPECT_TRUE(param.bHttps);
    EXPECT_EQ(param.strUrl, "/path");
    EXPECT_EQ(param.strBody, "{\"a\":\"\xC3\xBC\"}");
    EXPECT_EQ(param.strSequence, "seq-1");
    EXPECT_EQ(param.eMethod, APIModule::Method_Put);
    EXPECT_TRUE(param.bCompress);
    EXPECT_EQ(param.nTimeout, 33);
    EXPECT_FALSE(param.bExcludeUserInput) << "must stay unchanged";

    ASSERT_EQ(Fill(&param, -1), 0) << "the current server";
    EXPECT_EQ(param.strIp, "first.example");
    EXPECT_EQ(param.strToken, "token-1");

    CAPIModule::GetInstance().SetHttpsMode(0);
    ASSERT_EQ(Fill(&param, 1), 0);
    EXPECT_FALSE(param.bHttps);
    CAPIModule::GetInstance().SetHttpsMode(-3);
    ASSERT_EQ(Fill(&param, 1), 0);
    EXPECT_TRUE(param.bHttps);
    EXPECT_EQ(logs.Take(), LogLines());
}

TEST_F(Request, RefusesNullAndEmptyUrlBeforeAMissingUserManager)
{
    for (const bool bInitialised : {true, false}) {
        if (!bInitialised) {
            CAPIModule::GetInstance().UnInit();
            logs.Take();
        }
        EXPECT_EQ(Fill(nullptr, 1), -1);
        EXPECT_EQ(logs.Take(), (LogLines{{kFacadeFile, kGetRequestParam, 6,
                                          "GetRequestParam failed! pReqParamData can not be null."}}));
        RequestParam param;
        EXPECT_EQ(Fill(&param, 1, QString()), -1);
        EXPECT_EQ(logs.Take(),
                  (LogLines{{kFacadeFile, kGetRequestParam, 6, "GetRequestParam failed! strUrl can not be empty."}}));
        EXPECT_EQ(param.nTimeout, 10) << "untouched";
    }
    RequestParam param;
    EXPECT_EQ(Fill(&param, 1), -1);
    EXPECT_EQ(logs.Take(), (LogLines{{kFacadeFile, kGetRequestParam, 6, "GetRequestParam failed! no user manager."}}));
    EXPECT_EQ(param.nTimeout, 10) << "untouched";
}

TEST_F(Request, UnknownServerFailsWithoutLoggingAndLeavesTheRecord)
{
    RequestParam param;
    EXPECT_EQ(Fill(&param, 5), -1);
    users.currentServerId = 6;
    EXPECT_EQ(Fill(&param, -1), -1);
    EXPECT_EQ(param.strUrl + param.strIp, "");
    EXPECT_EQ(param.nTimeout, 10);
    EXPECT_EQ(logs.Take(), LogLines());
}

TEST_F(Request, UserManagerMayCallUnInit)
{
    class UnInitCallingManager : public UserLogical::IUserManager {
    public:
        int GetCurrentServerId() override
        {
            CAPIModule::GetInstance().UnInit();
            return 1;
        }
        std::shared_ptr<UserLogical::IServer> GetServer(int) override { return nullptr; }
    } manager;
    CAPIModule::GetInstance().UnInit();
    CAPIModule::GetInstance().Init(&manager);
    logs.Take();
    RequestParam param;
    EXPECT_EQ(Fill(&param, -1), -1);
    EXPECT_EQ(logs.Take(), (LogLines{{kFacadeFile, "APIModule::CAPIModule::UnInit", 4, "unInit Sucess"},
                                     {kFacadeFile, kGetRequestParam, 6, "GetRequestParam failed! no user manager."}}));
}

TEST_F(Request, ThrowingUserManagerFailsThePack)
{
    class ThrowingManager : public UserLogical::IUserManager {
    public:
        int GetCurrentServerId() override { throw std::runtime_error("signed off %s"); }
        std::shared_ptr<UserLogical::IServer> GetServer(int) override { throw 7; }
    } manager;
    CAPIModule::GetInstance().UnInit();
    CAPIModule::GetInstance().Init(&manager);
    logs.Take();
    RequestParam param;
    EXPECT_EQ(Fill(&param, -1), -1);
    EXPECT_EQ(Fill(&param, 1), -1);
    EXPECT_EQ(logs.Take(), (LogLines{{kFacadeFile, kGetRequestParam, 6,
                                      "Call userManager failed! userManager threw an exception: signed off %s"},
                                     {kFacadeFile, kGetRequestParam, 6,
                                      "Call userManager failed! userManager threw an exception."}}));
    EXPECT_EQ(param.strUrl, "") << "untouched";
}

TEST_F(Request, SecondInitIsIgnoredUntilUnInit)
{
    CAPIModule& facade = CAPIModule::GetInstance();
    facade.UnInit();
    EXPECT_EQ(logs.Take(), (LogLines{{kFacadeFile, "APIModule::CAPIModule::UnInit", 4, "unInit Sucess"}}));
    facade.Init(nullptr);
    EXPECT_EQ(logs.Take(), LogLines());
    RequestParam param;
    EXPECT_EQ(Fill(&param, 1), -1);
    logs.Take();

    UserManager others;
    others.servers[1] = {"other.example", 1, "t"};
    facade.Init(&users);
    EXPECT_EQ(logs.Take(), (LogLines{{kFacadeFile, "APIModule::CAPIModule::Init", 4, "Init Sucess"}}));
    facade.Init(&others);
    EXPECT_EQ(logs.Take(), LogLines());
    ASSERT_EQ(Fill(&param, 1), 0);
    EXPECT_EQ(param.strIp, "127.0.0.1");
    EXPECT_EQ(&facade, &CAPIModule::GetInstance());
}

TEST_F(Request, MethodIsAMetaType)
{
    Serve(HttpReply(200, R"({"code":1000})"));
    EXPECT_EQ(Execute({}), 0);
    const int type = qMetaTypeId<APIModule::Method>();
#if QT_VERSION_MAJOR == 5
    EXPECT_EQ(QMetaType::type("APIModule::Method_e"), type);
    EXPECT_STREQ(QMetaType::typeName(type), "APIModule::Method_e");
#else
    EXPECT_EQ(QMetaType::fromName("APIModule::Method_e").id(), type);
#endif
    EXPECT_STREQ(CAPIModule::staticMetaObject.className(), "APIModule::CAPIModule");
    EXPECT_EQ(APIModule::Method_Get, 0);
    EXPECT_EQ(APIModule::Method_Put, 1);
    EXPECT_EQ(APIModule::Method_Post, 2);
    EXPECT_EQ(APIModule::Method_Delete, 3);
}

/// A request as the caller describes it, and as it arrives at the server.
struct WireRow {
    const char* name;
    APIModule::Method method;
    const char* url;
    const char* body;
    const char* wireMethod;
    const char* wireTarget;
    const char* wireBody;
};

class WireTest : public Request, public testing::WithParamInterface<std::tuple<WireRow, RawServer::Scheme>> {};

TEST_P(WireTest, ArrivesAsExpected)
{
    const auto& [row, scheme] = GetParam();
    RawServer& server = Serve(HttpReply(200, R"({"code":1000})"), scheme);
    HostCall call;
    call.method = row.method;
    call.url = QString::fromUtf8(row.url);
    call.body = QString::fromUtf8(row.body);
    EXPECT_EQ(Execute(call), 0);
    const std::vector<RawRequest> requests = server.TakeRequests();
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].method, row.wireMethod);
    EXPECT_EQ(requests[0].target, row.wireTarget);
    EXPECT_EQ(requests[0].body, row.wireBody);
    EXPECT_EQ(requests[0].Value("Content-Type"), "application/json;charset=UTF-8");
}

const WireRow kWireRows[] = {
    {"get", APIModule::Method_Get, "/a/b", "", "GET", "/a/b", ""},
    {"get_without_its_body", APIModule::Method_Get, "/a/b", "{}", "GET", "/a/b", ""},
    {"put", APIModule::Method_Put, "/a/b", "{\"k\":1}", "PUT", "/a/b", "{\"k\":1}"},
    {"post", APIModule::Method_Post, "/a/b", "{\"k\":\"\xC3\xBC\"}", "POST", "/a/b", "{\"k\":\"\xC3\xBC\"}"},
    {"post_empty", APIModule::Method_Post, "/a/b", "", "POST", "/a/b", ""},
    {"delete", APIModule::Method_Delete, "/a?ids=1,2", "", "DELETE", "/a?ids=1,2", ""},
    {"delete_with_body", APIModule::Method_Delete, "/a", "{}", "DELETE", "/a", "{}"},
    {"query", APIModule::Method_Get, "/a?x=1&y=&keyword=a%20b", "", "GET", "/a?x=1&y=&keyword=a%20b", ""},
    {"query_with_blank", APIModule::Method_Get, "/a?keyword=a b", "", "GET", "/a?keyword=a%20b", ""},
    {"query_with_umlaut", APIModule::Method_Get, "/a?keyword=\xC3\xBC", "", "GET", "/a?keyword=%C3%BC", ""},
    {"query_alone", APIModule::Method_Get, "?x=1", "", "GET", "/?x=1", ""},
    {"hash_ends_the_target", APIModule::Method_Get, "/a?keyword=a&b#c", "", "GET", "/a?keyword=a&b", ""},
};

INSTANTIATE_TEST_SUITE_P(Requests, WireTest,
                         testing::Combine(testing::ValuesIn(kWireRows),
                                          testing::Values(RawServer::Http, RawServer::Https)),
                         RowName());

TEST_F(Request, SendsItsHeaders)
{
    RawServer& server = Serve(HttpReply(200, R"({"code":1000})"));
    HostCall call;
    EXPECT_EQ(Execute(call), 0);
    RawRequest plain = server.TakeRequests().at(0);
    EXPECT_EQ(plain.Value("Content-Type"), "application/json;charset=UTF-8");
    EXPECT_EQ(plain.Value("Accept-Language"), "en");
    EXPECT_EQ(plain.Value("Time-Zone"), QTimeZone::systemTimeZoneId());
    EXPECT_EQ(plain.Value("X-Subject-Token"), "token-of-the-session");
    for (const char* const name : {"Compress-Type", "X-Subject-Sequence", "Connection-Type", "Compress-Length"}) {
        EXPECT_TRUE(plain.Values(name).isEmpty()) << name;
    }

    CAPIModule::GetInstance().SetLanguage("zh-CN");
    users.servers[1].token.clear();
    call.compress = true;
    call.sequence = QStringLiteral("41");
    EXPECT_EQ(Execute(call), 0);
    RawRequest full = server.TakeRequests().at(0);
    EXPECT_EQ(full.Value("Accept-Language"), "zh-CN");
    EXPECT_EQ(full.Value("X-Subject-Token"), "");
    EXPECT_EQ(full.Value("Compress-Type"), "1");
    EXPECT_EQ(full.Value("X-Subject-Sequence"), "41");
    QByteArrayList names;
    for (const auto& header : std::as_const(full.headers)) {
        names += header.first;
    }
    EXPECT_EQ(names.join(' '), "Host Accept-Language Time-Zone Content-Type X-Subject-Token Compress-Type "
                               "X-Subject-Sequence Connection Accept-Encoding User-Agent");
}

/// A URL that is refused before anything is sent, and its form in the log line.
struct InvalidUrl {
    const char* name;
    const char* host;
    int port;
    const char* url;
    const char* shown;
};

class InvalidUrlTest : public Request, public testing::WithParamInterface<InvalidUrl> {};

TEST_P(InvalidUrlTest, IsRefused)
{
    const InvalidUrl& row = GetParam();
    users.servers[1] = {row.host, row.port, "t"};
    CAPIModule::GetInstance().SetHttpsMode(1);
    HostCall call;
    call.url = QString::fromUtf8(row.url);
    call.uiError = QStringLiteral("No settings");
    call.notifyOnFailure = false;
    EXPECT_EQ(Execute(call), -1);
    EXPECT_EQ(logs.Take(),
              (LogLines{{kFacadeFile, kBuildRequest, 4, std::string("Invalid url, request url: ") + row.shown}}));
    EXPECT_EQ(notifications.Take(), QStringList{CAPIModule::GetErroCodeInfor(QStringLiteral("No settings"), -4, true)});
}

const InvalidUrl kInvalidUrls[] = {
    {"ipv6_without_brackets", "::1", 443, "/a", "https://::1:443/a"},
    {"port_too_large", "127.0.0.1", 65536, "/a", "https://127.0.0.1:65536/a"},
    {"port_negative", "127.0.0.1", -1, "/a", "https://127.0.0.1:-1/a"},
    {"blank_in_host", "a b", 443, "/a?token=0123456789abcdef", "https://a b:443/a?token=**********abcdef"},
    {"host_with_user", "user:secret@127.0.0.1", 443, "/a", "https://user:secret@127.0.0.1:443/a"},
    {"host_with_scheme", "https://127.0.0.1", 443, "/a", "https://https://127.0.0.1:443/a"},
    {"host_with_path", "127.0.0.1/api", 443, "/a", "https://127.0.0.1/api:443/a"},
    {"path_with_another_host", "127.0.0.1", 443, "@other.example/a", "https://127.0.0.1:443@other.example/a"},
    {"path_with_another_port", "127.0.0.1", 44, "3/a", "https://127.0.0.1:443/a"},
    {"chinese_in_url", "a b", 443, "/\xE4\xBD\xA0\xE5\xA5\xBD", "https://a b:443/\xE4\xBD\xA0\xE5\xA5\xBD"},
    {"place_in_url", "a b", 443, "/%1%2%s", "https://a b:443/%1%2%s"},
};

INSTANTIATE_TEST_SUITE_P(Urls, InvalidUrlTest, testing::ValuesIn(kInvalidUrls), RowName());

TEST_F(Request, Ipv6HostIsAcceptedInBrackets)
{
    const RawServer& server = Serve(HttpReply(200, R"({"code":1000})"));
    users.servers[1].host = "[::1]";
    EXPECT_EQ(Execute({}), -1) << "the URL is valid, but no server listens on ::1";
    EXPECT_EQ(logs.Take().at(0).message, "ExecuteRequest url=http://[::1]:" + std::to_string(server.Port()) + "/path");
}

/// A URL, and its form with a masked token in log lines.
struct MaskedUrl {
    const char* name;
    const char* url;
    const char* shown;
};

class MaskTest : public Request, public testing::WithParamInterface<MaskedUrl> {};

TEST_P(MaskTest, HidesTenCharacters)
{
    const MaskedUrl& row = GetParam();
    const RawServer& server = Serve(HttpReply(500, ""));
    HostCall call;
    call.url = QString::fromUtf8(row.url);
    call.notifyOnFailure = false;
    EXPECT_EQ(Execute(call), 500);
    const std::string shown = "http://127.0.0.1:" + std::to_string(server.Port()) + row.shown;
    EXPECT_EQ(logs.Take(), (LogLines{{kFacadeFile, kExecuteFuncs, 4, "ExecuteRequest url=" + shown},
                                     {kFacadeFile, kWithoutDialog, 6,
                                      "Request failed, http status Code: 500, request url: " + shown}}));
}

const MaskedUrl kMaskedUrls[] = {
    {"none", "/a?x=1", "/a?x=1"},
    {"three_characters", "/a?token=abc", "/a?token=**********"},
    {"ten_characters", "/a?token=0123456789", "/a?token=**********"},
    {"thirty_two_characters", "/a?token=0123456789abcdefghijklmnopqrstuv", "/a?token=**********abcdefghijklmnopqrstuv"},
    {"empty_token", "/a?token=", "/a?token="},
    {"only_the_first", "/a?token=0123456789&token=0123456789", "/a?token=**********&token=0123456789"},
    {"runs_into_the_next", "/a?token=abc&page=12345", "/a?token=**********2345"},
    {"case_sensitive", "/a?Token=abc&TOKEN=abc", "/a?Token=abc&TOKEN=abc"},
    {"end_of_another_name", "/a?mytoken=abc", "/a?mytoken=**********"},
    {"formats_stay", "/a?x=%25s%25n&token=abc", "/a?x=%25s%25n&token=**********"},
};

INSTANTIATE_TEST_SUITE_P(Urls, MaskTest, testing::ValuesIn(kMaskedUrls), RowName());

}  // namespace
