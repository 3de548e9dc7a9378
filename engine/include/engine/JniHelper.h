#pragma once

#include <jni.h>

#include <string>

namespace engine {

// A static Java method found by JniHelper::getStaticMethodInfo. The caller deletes the local
// reference classID when done.
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

// JNI utilities of the shared library: the cached VM, static method lookup and string conversion.
// Strings cross through UTF-16, so characters outside the basic plane (emoji) survive both ways.
class JniHelper {
public:
    static void setJavaVM(JavaVM* vm);
    // Caches the VM that the environment belongs to (every entry point does, as the host may call any first).
    static void setJavaVMOf(JNIEnv* env);
    static JavaVM* getJavaVM();
    // The calling thread's environment, attaching the thread to the VM when needed; null without a VM.
    static JNIEnv* getEnv();

    // Looks a static method up by class name ("a/b/C"), name and signature. False (and any Java
    // exception cleared) when the class or the method is missing.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);

    // UTF-8 text of a Java string; "" for null.
    static std::string jstring2string(JNIEnv* env, jstring text);
    // A new local Java string of UTF-8 text; malformed bytes become U+FFFD.
    static jstring newString(JNIEnv* env, const std::string& utf8);

    static std::u16string utf8ToUtf16(const std::string& utf8);
    static std::string utf16ToUtf8(const std::u16string& utf16);
};

} // namespace engine
