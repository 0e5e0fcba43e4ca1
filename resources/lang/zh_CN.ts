<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Pen</source>
        <translation>笔</translation>
    </message>
    <message>
        <source>Hot Key</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Mapping</source>
        <translation>映射</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source> Tablet Driver</source>
        <translation> 数位板驱动</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>显示窗口</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Tablet Driver</source>
        <translation>数位板驱动</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>功能</translation>
    </message>
    <message>
        <source>Configuration saved</source>
        <translation>配置已保存</translation>
    </message>
    <message>
        <source>Failed to save the configuration</source>
        <translation>配置保存失败</translation>
    </message>
</context>
<context>
    <name>TLAboutPanel</name>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>公司</translation>
    </message>
    <message>
        <source>Copyright © 2019-2026 TALVO. All rights reserved.</source>
        <translation>版权所有 © 2019-2026 TALVO。保留所有权利。</translation>
    </message>
    <message>
        <source>TALVO Driver User Support</source>
        <translation>TALVO 驱动用户支持</translation>
    </message>
    <message>
        <source>Please connect your tablet. </source>
        <translation>请连接您的数位板。</translation>
    </message>
</context>
<context>
    <name>TLAction</name>
    <message>
        <source>Left Click</source>
        <translation>左键单击</translation>
    </message>
    <message>
        <source>Middle Click</source>
        <translation>中键单击</translation>
    </message>
    <message>
        <source>Right Click</source>
        <translation>右键单击</translation>
    </message>
    <message>
        <source>Double Click</source>
        <translation>双击</translation>
    </message>
    <message>
        <source>Wheel Up</source>
        <translation>滚轮向上</translation>
    </message>
    <message>
        <source>Wheel Down</source>
        <translation>滚轮向下</translation>
    </message>
    <message>
        <source>Monitor Switch</source>
        <translation>切换显示器</translation>
    </message>
    <message>
        <source>Pen/Eraser</source>
        <translation>笔/橡皮擦</translation>
    </message>
    <message>
        <source>Appliction</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>TopSlide</source>
        <translation>向上滑动</translation>
    </message>
    <message>
        <source>BottomSlide</source>
        <translation>向下滑动</translation>
    </message>
    <message>
        <source>LeftSlide</source>
        <translation>向左滑动</translation>
    </message>
    <message>
        <source>RightSlide</source>
        <translation>向右滑动</translation>
    </message>
    <message>
        <source>TowFingersClick</source>
        <translation>双指单击</translation>
    </message>
</context>
<context>
    <name>TLActionExecutor</name>
    <message>
        <source>Pen</source>
        <translation>笔</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>橡皮擦</translation>
    </message>
</context>
<context>
    <name>TLDDCControlDlg</name>
    <message>
        <source>Display adapter/slot not supported</source>
        <translation>不支持该显示适配器/插槽</translation>
    </message>
    <message>
        <source>Display color temperature</source>
        <translation>显示器色温</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Color Temperature</source>
        <translation>色温</translation>
    </message>
    <message>
        <source>RGB Gain</source>
        <translation>RGB 增益</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>No I2C bus found (/dev/i2c-*): the i2c-dev kernel module is not loaded.</source>
        <translation>未找到 I2C 总线 (/dev/i2c-*)：内核模块 i2c-dev 未加载。</translation>
    </message>
    <message>
        <source>No permission to use the I2C buses (/dev/i2c-*).</source>
        <translation>没有使用 I2C 总线 (/dev/i2c-*) 的权限。</translation>
    </message>
    <message>
        <source>No display with this EDID was found on the I2C buses.</source>
        <translation>在 I2C 总线上未找到具有此 EDID 的显示器。</translation>
    </message>
    <message>
        <source>Several displays send this EDID; none is adjusted.</source>
        <translation>多台显示器发送相同的 EDID；不调整任何一台。</translation>
    </message>
    <message>
        <source>The DDC/CI library could not be loaded.</source>
        <translation>无法加载 DDC/CI 库。</translation>
    </message>
    <message>
        <source>The display does not answer over DDC/CI (it may be switched off in the monitor&apos;s menu).</source>
        <translation>显示器未通过 DDC/CI 应答（可能已在显示器菜单中关闭）。</translation>
    </message>
</context>
<context>
    <name>TLPlaceholderPanel</name>
    <message>
        <source>Nothing is here yet.</source>
        <translation>此页面尚未提供。</translation>
    </message>
</context>
<context>
    <name>TLTitleBar</name>
    <message>
        <source>close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>min</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>max</source>
        <translation>最大化</translation>
    </message>
</context>
</TS>
